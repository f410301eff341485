#pragma once

#include <wx/string.h>

class ResultsTable;
class wxWindow;

enum class TableSave { Saved, Cancelled, Failed };

// Writes `table` as CSV to `path` through a file that replaces the target only when whole. A
// large table shows its progress with Cancel; a cancel or a failed write leaves the target as it
// was and no file behind. On failure `error` receives the file and the system's reason.
TableSave SaveTableCsv(wxWindow* parent, const ResultsTable& table, const wxString& path, wxString* error);
