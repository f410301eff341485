#pragma once

#include <optional>
#include <wx/print.h>

#include "results/core/TablePages.h"

class TableContent;

// A result table on paper: a heading that says what the values are, the labels and cells of one
// block of rows and columns per page, the table's note and "Page i of n" at the foot.
class wxDataPrintout : public wxPrintout {
public:
    wxDataPrintout(const TableContent& table, const wxString& heading, const wxString& note);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // Known once printing has been prepared.
    const TablePages& Pages() const { return *pages_; }

private:
    void DrawTable(wxDC& dc, const TablePages::Block& block, const wxRect& page);
    void DrawHeadingAndFooter(wxDC& dc, int page, const wxRect& area);

    const TableContent& table_;
    wxString heading_;
    wxString note_;
    std::optional<TablePages> pages_;
    wxSize cell_;
};
