#pragma once

#include <vector>
#include <wx/dialog.h>

#include "results/core/BalanceTable.h"

class wxListCtrl;
class wxStaticBitmap;

// "Rivo - Mass Balance": the balance file of the shown results as a table, beside a stacked bar
// chart of where each constituent's load went, drawn by gnuplot.
class wxBalanceDialog : public wxDialog {
public:
    wxBalanceDialog(wxWindow* parent, const std::vector<BalanceEntry>& entries);

    wxListCtrl* Table() const { return table_; }
    // False (with the reason) when gnuplot could not draw the chart; the table stays.
    bool ChartDrawn() const { return chartDrawn_; }
    const wxString& ChartProblem() const { return chartProblem_; }

private:
    void DrawChart(const std::vector<BalanceEntry>& entries);

    wxListCtrl* table_;
    wxStaticBitmap* chart_;
    bool chartDrawn_ = false;
    wxString chartProblem_;
};

// Reads the balance file of `resultsPath` and shows the dialog modally; a missing or malformed
// file is reported instead.
void ShowBalanceDialog(wxWindow* parent, const wxString& resultsPath);
