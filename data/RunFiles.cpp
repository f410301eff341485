/*
 * Derives a run's error file path: "/p/river.prj" gives "/p/river.ste".
 */
#include "data/RunFiles.h"

#include <wx/filename.h>

wxString ErrorFileOf(const wxString& projectPath)
{
    const wxFileName project(projectPath);
    return project.GetPathWithSep() + project.GetName() + ".ste";
}
