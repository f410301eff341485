#pragma once

#include <wx/print.h>

// One plot image on one page, centred at the top, with "Rivo Plot" and "Page 1" at the foot.
class wxPlotPrintout : public wxPrintout {
public:
    explicit wxPlotPrintout(const wxString& imagePath);

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override { return page == 1; }
    bool OnPrintPage(int page) override;

private:
    wxString imagePath_;
};
