/*
 * Shows one ResultsTable, which the dialog owns, in a read-only grid fed by ResultsGridTable, with
 * buttons to save it as CSV and to preview it for printing. The constructor builds the layout and
 * binds the buttons and F1. It then sizes the window from the size the hooks remember under
 * kSizeName, or else from the table's full extent, and places it on screen. The destructor hands
 * the final size back through the hooks. Saving and help also go through ResultsViewHooks where
 * they are set.
 */
#include "results/wxDataDialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/settings.h>

#include "results/PreviewWindow.h"
#include "results/ResultsGridTable.h"
#include "results/ScreenRoom.h"
#include "results/TableSaving.h"
#include "results/core/ResultsTable.h"
#include "results/wxDataPrintout.h"

namespace {

enum { ID_SAVE_DATA = wxID_HIGHEST + 1, ID_PRINT_DATA };
const char* const kSizeName = "TabularResults";

// Until the user has chosen a size, the window shows as much of the table as three quarters of
// the screen hold: a large screen is not left showing a few columns of a long table.
wxSize RoomForTable(const wxGrid* grid, const wxSize& fitted, const wxRect& area)
{
    // The vertical scroll bar's width is added both across and down, leaving room for either
    // scroll bar.
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    const wxSize table(grid->GetRowLabelSize() + grid->GetNumberCols() * grid->GetDefaultColSize() + scrollBar,
                       grid->GetColLabelSize() + grid->GetNumberRows() * grid->GetDefaultRowSize() + scrollBar);
    // The dialog grows by what the grid lacks: the fitted size plus the full table less the grid's
    // current size. Fitted 640×480, grid 600×300 and table 1300×2100 give 1340×2280; capped by a
    // 1920×1080 area at 1440×810, that becomes 1340×810.
    wxSize wanted = fitted + table - grid->GetSize();
    wanted.DecTo(wxSize(area.width * 3 / 4, area.height * 3 / 4));
    return wanted;
}

}  // namespace

wxDataDialog::wxDataDialog(wxWindow* parent, std::unique_ptr<ResultsTable> table,
                           const ResultsViewHooks& hooks)
    : wxDialog(parent, wxID_ANY, "Rivo - Tabular Results", wxDefaultPosition, wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      table_(std::move(table)),
      hooks_(hooks)
{
    BuildLayout();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveData(); }, ID_SAVE_DATA);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PrintData(); }, ID_PRINT_DATA);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); }, wxID_CLOSE);
    Bind(wxEVT_CHAR_HOOK, &wxDataDialog::OnKey, this);
    // Escape and the close box do what Close does.
    SetEscapeId(wxID_CLOSE);
    printData_.SetOrientation(wxLANDSCAPE);
    // A remembered size wins over the computed one. Without the hook, wxDefaultSize leads to
    // RoomForTable.
    const wxSize kept = hooks_.RememberedSize ? hooks_.RememberedSize(kSizeName) : wxDefaultSize;
    wxSize size = GetSize();
    // IncTo keeps the fitted size as a floor, so neither size can cut off the title, note or
    // buttons.
    size.IncTo(kept != wxDefaultSize ? kept : RoomForTable(grid_, GetSize(), WorkAreaOf(this)));
    SetSize(size);
    // Over its parent where it fits there, else in the middle of the screen, not pushed to a corner.
    const wxRect area = WorkAreaOf(this);
    // CentreIn yields the rectangle the dialog would take centred over its parent. The dialog is
    // centred there only when that rectangle lies wholly inside the work area.
    if (GetParent() && area.Contains(GetRect().CentreIn(GetParent()->GetScreenRect())))
        Centre();
    else
        CentreOnScreen();
    MoveIntoArea(this, area);
}

wxDataDialog::~wxDataDialog()
{
    // Saved on every close, so the next dialog opens at the size the user left it.
    if (hooks_.KeepSize)
        hooks_.KeepSize(kSizeName, GetSize());
}

void wxDataDialog::BuildLayout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, table_->Title(), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    title->SetFont(title->GetFont().Bold());
    sizer->Add(title, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 8);

    grid_ = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(600, 300));
    // The second argument hands ownership of the ResultsGridTable to the grid. That grid table
    // reads its cells from *table_.
    grid_->SetTable(new ResultsGridTable(*table_), true, wxGrid::wxGridSelectCells);
    grid_->EnableEditing(false);
    grid_->SetColLabelSize(20);
    // Labels are bold: wider than the 75 pixels that plain digits would need.
    wxClientDC labels(grid_);
    labels.SetFont(grid_->GetLabelFont());
    // Measured in the bold label font on the widest label text, plus 12 pixels, and never below
    // 75.
    grid_->SetRowLabelSize(std::max(75, labels.GetTextExtent("-0.00E+000").x + 12));
    grid_->SetDefaultRowSize(20);
    grid_->SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    grid_->SetRowLabelAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    grid_->SetColLabelAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    // Every text has the same shape, so one width fits all columns without measuring each cell.
    grid_->SetDefaultColSize(grid_->GetTextExtent("-0.00E+000").x + 12, true);
    grid_->SetMinSize(wxSize(600, 300));
    sizer->Add(grid_, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);

    sizer->Add(new wxStaticText(this, wxID_ANY, table_->Note()), 0, wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_SAVE_DATA, "Save Data"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, ID_PRINT_DATA, "Print Data"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CLOSE, "Close"));
    sizer->Add(buttons, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 8);
    SetSizerAndFit(sizer);
    Centre();
}

bool wxDataDialog::SaveData()
{
    DialogSavePathChooser systemDialog(hooks_.ProjectPath);
    // A chooser from the hooks replaces the system dialog. systemDialog is built either way but
    // used only when the hooks give none.
    SavePathChooser& chooser = hooks_.Chooser ? *hooks_.Chooser : systemDialog;
    const SaveChoice choice = chooser.ChooseSavePath(this, "Select a file name for the data file:",
                                                     "Comma Separated Values File (*.csv)|*.csv");
    const wxString path =
        choice.Path.empty() ? wxString() : CompletedSavePath(this, choice.Path, ".csv", "Rivo - Save Data");
    if (path.empty())
        return false;
    wxString error;
    const TableSave saved = SaveTableCsv(this, *table_, path, &error);
    // Only Failed is reported. Any other outcome that is not Saved returns false without a
    // message.
    if (saved == TableSave::Failed)
        wxLogError("The table could not be saved: %s", error);
    return saved == TableSave::Saved;
}

void wxDataDialog::PrintData()
{
    // Landscape is set again before each preview, so the print settings copied into dialogData
    // carry it.
    printData_.SetOrientation(wxLANDSCAPE);
    wxPrintDialogData dialogData(printData_);
    // Two printouts of the same table with the same heading and note are passed to
    // ShowPrintPreview, one for the preview and one for printing.
    ShowPrintPreview(this, "Rivo - Print Preview: " + table_->Title(), new wxDataPrintout(*table_, table_->PrintHeading(), table_->Note()),
                     new wxDataPrintout(*table_, table_->PrintHeading(), table_->Note()), dialogData);
}

void wxDataDialog::OnKey(wxKeyEvent& event)
{
    // F1 opens the help topic when the hook is set. Every other key is skipped on, so Escape still
    // closes the dialog.
    if (event.GetKeyCode() == WXK_F1 && hooks_.ShowHelp)
        hooks_.ShowHelp("doc18.htm#restext");
    else
        event.Skip();
}
