#include "data/ProgramFolder.h"

#include <unistd.h>
#include <wx/filename.h>
#include <wx/utils.h>

wxString ProgramFolder()
{
    // Read the link directly: wxStandardPaths needs an application object, and the data library
    // is also used by tools and tests that have none.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return wxString();
    return wxFileName(wxString::FromUTF8(path, static_cast<size_t>(length))).GetPath();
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
