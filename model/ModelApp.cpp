#include "model/ModelApp.h"

#include <wx/msgdlg.h>

#include "model/ModelDialog.h"

bool wxBrelMdlApp::OnInit()
{
    // The command line is the run's own: wxApp's option parser would refuse the project path.
    if (!run_.Start(argv.GetArguments())) {
        run_.Finish();
        return false;
    }
    auto* dialog = new wxModelDialog(run_);
    dialog->Show();
    if (!dialog->StartWorker()) {
        run_.RecordFinished(kRunFailed, wxString());
        dialog->Destroy();
        run_.Finish();
        return false;
    }
    return true;
}

int wxBrelMdlApp::OnRun()
{
    wxApp::OnRun();
    return run_.GetExitCode();
}

int wxBrelMdlApp::OnExit()
{
    run_.Finish();
    return wxApp::OnExit();
}

bool wxBrelMdlApp::OnExceptionInMainLoop()
{
    wxMessageBox("Unhandled exception caught, program will terminate.", "Rivo", wxOK | wxICON_ERROR);
    // Closing the window stops and awaits the worker; the main loop ends with the window.
    if (wxWindow* window = GetTopWindow())
        window->Close(true);
    else
        ExitMainLoop();
    run_.SetExitCode(kRunFailed);
    return true;
}
