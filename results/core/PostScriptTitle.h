#pragma once

#include <string>
#include <wx/string.h>

// `document` (PostScript with its header comments) with `title` in its "%%Title:" comment, the
// name a viewer or a page layout program shows for it. gnuplot writes there the name of the file it
// wrote, a temporary one when the graph is saved. Control characters become blanks; a document
// without such a comment gets one after its first line.
std::string WithPostScriptTitle(const std::string& document, const wxString& title);
