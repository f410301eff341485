// rivomdl: runs one project. With a display it hands the run to the progress window program;
// without one (no DISPLAY and no WAYLAND_DISPLAY, as on a server or in a batch job) it runs in
// batch mode itself, with the class library's base alone: the window system is never loaded.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <wx/app.h>
#include <wx/debug.h>

#include "data/InfoOptions.h"
#include "data/ProgramVersion.h"
#include "model/BatchApp.h"
#include "model/ModelUsage.h"
#include "model/WindowProgram.h"

namespace {

// A failed check inside the class library must never wait for an answer: the program is usually
// started by another one that waits for it.
void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    std::fprintf(stderr, "rivomdl: assertion \"%s\" failed in %s (%s:%d): %s\n", cond.utf8_str().data(),
                 func.utf8_str().data(), file.utf8_str().data(), line, msg.utf8_str().data());
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = AnswerInfoOption(argc, argv, {"rivomdl", kProgramVersion, kModelUsage}))
        return *status;
    if (DisplayNamed())
        StartWindowProgram(argv);
    // UTF-8 file names and texts; numbers keep the C locale's decimal point.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // A write beyond a file-size limit then fails like one onto a full disk, with a message, the
    // temporary file removed and the earlier file kept, instead of ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
    wxSetAssertHandler(ReportAssert);
    wxApp::SetInstance(new wxBatchModelApp);
    return wxEntry(argc, argv);
}
