// The mass balance view of the results form.

#include "results/wxBalanceDialog.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "results/ChildProgram.h"

namespace {

constexpr int kChartWidth = 640, kChartHeight = 420;

// A private work folder for the chart's data and image, removed with everything in it.
class ChartFolder {
public:
    // CreateTempFileName makes an empty file with a unique name; that file is removed and its name
    // reused for a directory only the user can open. If a step fails, path_ stays empty and Made
    // returns false.
    ChartFolder()
    {
        const wxString base = wxFileName::CreateTempFileName(wxStandardPaths::Get().GetTempDir() + "/rivo-balance-");
        wxRemoveFile(base);
        if (wxFileName::Mkdir(base, 0700))
            path_ = base;
    }
    // Removes the folder together with the data and image files in it.
    ~ChartFolder()
    {
        if (!path_.empty())
            wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
    }
    bool Made() const { return !path_.empty(); }
    wxString File(const char* name) const { return wxFileName(path_, name).GetFullPath(); }

private:
    wxString path_;
};

}  // namespace

wxBalanceDialog::wxBalanceDialog(wxWindow* parent, const std::vector<BalanceEntry>& entries)
    : wxDialog(parent, wxID_ANY, "Rivo - Mass Balance", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // The table is as tall as the chart, so the two panes start level.
    table_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(460, kChartHeight),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    table_->AppendColumn("Constituent", wxLIST_FORMAT_LEFT, 120);
    table_->AppendColumn("Medium", wxLIST_FORMAT_LEFT, 60);
    table_->AppendColumn("Term", wxLIST_FORMAT_LEFT, 160);
    table_->AppendColumn("kg", wxLIST_FORMAT_RIGHT, 110);
    long row = 0;
    for (const BalanceEntry& e : entries) {
        const long item = table_->InsertItem(row++, wxString::FromUTF8(e.substance));
        table_->SetItem(item, 1, wxString::FromUTF8(e.medium));
        table_->SetItem(item, 2, wxString::FromUTF8(e.term));
        // Up to six significant digits; very large or small amounts switch to exponent form.
        table_->SetItem(item, 3, wxString::Format("%.6G", e.kg));
    }
    // A blank bitmap of chart size goes in first, so the layout has the same room whether or not
    // gnuplot succeeds.
    chart_ = new wxStaticBitmap(this, wxID_ANY, wxBitmap(kChartWidth, kChartHeight));
    // Drawn before the sizers are built, because chartDrawn_ decides whether a line with the
    // reason appears under the panes.
    DrawChart(entries);

    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    panes->Add(table_, 1, wxEXPAND | wxRIGHT, 8);
    panes->Add(chart_, 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panes, 1, wxEXPAND | wxALL, 10);
    if (!chartDrawn_)
        sizer->Add(new wxStaticText(this, wxID_ANY, chartProblem_), 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(new wxButton(this, wxID_CANCEL, "Close"), 0, wxALL | wxALIGN_RIGHT, 10);
    SetSizerAndFit(sizer);
    CentreOnParent();
}

void wxBalanceDialog::DrawChart(const std::vector<BalanceEntry>& entries)
{
    // The folder lives until DrawChart returns. By then the PNG is already loaded into memory, so
    // removing the folder does not lose the chart.
    ChartFolder folder;
    const std::string data = BalanceChartData(entries);
    if (data.empty()) {
        chartProblem_ = "The mass balance holds no constituent to chart.";
        return;
    }
    const wxString dataFile = folder.File("balance.dat"), image = folder.File("balance.png");
    wxFile out;
    if (!folder.Made() || !out.Create(dataFile, true) || !out.Write(data.data(), data.size())) {
        chartProblem_ = "The chart's work files could not be written.";
        return;
    }
    // Closed before gnuplot starts, so the whole data file is on disk when gnuplot reads it.
    out.Close();
    ChildProgram gnuplot;
    if (!gnuplot.Start("gnuplot", {}, BalanceChartScript(dataFile, image, kChartWidth, kChartHeight))) {
        chartProblem_ = "Execution of 'gnuplot' failed.";
        return;
    }
    // Polls until gnuplot exits, collecting its error output on each pass and yielding so the
    // window keeps handling events, with 20 ms between passes.
    while (!gnuplot.Ended()) {
        gnuplot.ReadErrors();
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    // The PNG handler is registered only when none is present.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    // A nonzero exit and an unreadable image both give the same problem text, followed by whatever
    // gnuplot wrote to its error output.
    if (gnuplot.ExitCode() != 0 || !picture.LoadFile(image, wxBITMAP_TYPE_PNG)) {
        chartProblem_ = "gnuplot could not draw the chart: " + wxString::FromUTF8(gnuplot.ErrorText());
        return;
    }
    chart_->SetBitmap(wxBitmap(picture));
    chartDrawn_ = true;
}

void ShowBalanceDialog(wxWindow* parent, const wxString& resultsPath)
{
    std::vector<BalanceEntry> entries;
    wxString error;
    // When the file cannot be read, only the error is logged and no dialog opens.
    if (!ReadBalanceFile(BalanceFileOf(resultsPath), entries, error)) {
        wxLogError("%s", error);
        return;
    }
    wxBalanceDialog dialog(parent, entries);
    dialog.ShowModal();
}
