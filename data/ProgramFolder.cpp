#include "data/ProgramFolder.h"

#include <unistd.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// The file that every data folder holds; its presence tells the two layouts apart.
const char* const kDataMarker = "halvconv.csv";
// The data folder of an installation, seen from its bin folder.
const char* const kInstalledDataFolder = "../share/rivo";

bool HoldsData(const wxString& folder)
{
    return wxFileName(folder, kDataMarker).FileExists();
}

wxString UserDataFolder()
{
    wxString base;
    if (!wxGetEnv("XDG_DATA_HOME", &base) || base.empty())
        base = wxFileName(wxGetHomeDir(), "").GetPath() + "/.local/share";
    return base + "/Rivo";
}

}  // namespace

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

wxString DataFolderOf(const wxString& programFolder)
{
    if (HoldsData(programFolder))
        return programFolder;
    wxFileName installed = wxFileName::DirName(programFolder + "/" + kInstalledDataFolder);
    installed.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString folder = installed.GetPath();
    return HoldsData(folder) ? folder : programFolder;
}

wxString DataFolder()
{
    return DataFolderOf(ProgramFolder());
}

wxString DataFile(const wxString& name)
{
    return wxFileName(DataFolder(), name).GetFullPath();
}

wxString WritableFolderOf(const wxString& programFolder)
{
    if (HoldsData(programFolder) && access(programFolder.fn_str(), W_OK) == 0)
        return programFolder;
    const wxString user = UserDataFolder();
    wxFileName::Mkdir(user, 0700, wxPATH_MKDIR_FULL);
    return user;
}

wxString WritableFolder()
{
    return WritableFolderOf(ProgramFolder());
}
