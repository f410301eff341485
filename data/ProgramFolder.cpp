#include "data/ProgramFolder.h"

#include <unistd.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

wxString ProgramFolder()
{
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    return exe.GetPath();
}

static wxString UserDataFolder()
{
    wxString base;
    if (!wxGetEnv("XDG_DATA_HOME", &base) || base.empty())
        base = wxFileName(wxGetHomeDir(), "").GetPath() + "/.local/share";
    return base + "/Rivo";
}

wxString WritableFolder()
{
    const wxString program = ProgramFolder();
    if (access(program.fn_str(), W_OK) == 0)
        return program;
    const wxString user = UserDataFolder();
    wxFileName::Mkdir(user, 0700, wxPATH_MKDIR_FULL);
    return user;
}
