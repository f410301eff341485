#pragma once

#include <memory>
#include <wx/cmndata.h>
#include <wx/dialog.h>

#include "results/wxResults.h"

class ResultsTable;
class wxGrid;

// "Rivo - Tabular Results": one concentration table in a read-only grid that formats only the
// cells in view, with CSV export and a print preview.
class wxDataDialog : public wxDialog {
public:
    wxDataDialog(wxWindow* parent, std::unique_ptr<ResultsTable> table, const ResultsViewHooks& hooks);
    ~wxDataDialog() override;

    wxGrid* Grid() const { return grid_; }
    // Asks for a file name and writes the table there as CSV; false when nothing was written.
    bool SaveData();
    void PrintData();

private:
    void BuildLayout();
    void OnKey(wxKeyEvent& event);

    std::unique_ptr<ResultsTable> table_;
    ResultsViewHooks hooks_;
    wxGrid* grid_ = nullptr;
    wxPrintData printData_;
};
