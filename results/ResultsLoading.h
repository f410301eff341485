#pragma once

#include <wx/string.h>

class ModelData;
class wxWindow;

enum class ResultsLoad { Loaded, Failed, Cancelled };

// Reads the results of `projectPath` (empty: the temporary run file in `runFolder`) into the
// project behind a progress dialog with Cancel. A failed or cancelled read keeps the results held
// before; a failure is not reported here.
ResultsLoad LoadResults(wxWindow* parent, ModelData& project, const wxString& projectPath,
                        const wxString& runFolder);
