/*
 * Builds the progress title from RIVO_PROJECT_NAME, or from the path's file name when that
 * variable is unset or empty.
 */
#include "model/ProgressTitle.h"

#include <wx/filename.h>
#include <wx/utils.h>

wxString ProgressTitle(const wxString& projectPath)
{
    wxString name;
    if (!wxGetEnv(kProjectNameVariable, &name) || name.empty())
        name = wxFileName(projectPath).GetFullName();
    return "Rivo - " + name;
}
