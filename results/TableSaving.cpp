/*
 * Writes a results table as CSV through an atomic file stream, showing a cancellable progress
 * dialog for large tables; the row callback looks at the dialog at most every 50 ms, and its false
 * answer stops the writer.
 */
#include "results/TableSaving.h"

#include <algorithm>
#include <memory>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>

#include "data/AtomicFileStream.h"
#include "results/core/ResultsTable.h"
#include "results/core/TableText.h"

namespace {

// Below this many cells the file is written in a blink: a progress window would only flash.
constexpr size_t kCellsShownInProgress = 200000;
// The gauge and the Cancel button are looked at this often, not on every row.
constexpr long kUpdateEveryMs = 50;

}  // namespace

TableSave SaveTableCsv(wxWindow* parent, const ResultsTable& table, const wxString& path, wxString* error)
{
    AtomicFileStream file(path);
    std::unique_ptr<wxProgressDialog> progress;
    // At least 1, so an empty table still gives the dialog a valid range.
    const int range = static_cast<int>(std::max<size_t>(table.RowCount(), 1));
    // A 1000 by 200 table has 200000 cells and gets the dialog; a file that did not open gets
    // none.
    if (file.IsOpen() && table.RowCount() * table.ColumnCount() >= kCellsShownInProgress)
        progress = std::make_unique<wxProgressDialog>("Model Results", "Saving data file...", range, parent,
                                                      wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME |
                                                          wxPD_REMAINING_TIME | wxPD_AUTO_HIDE);
    wxStopWatch sinceUpdate;
    bool cancelled = false;
    const auto rowWritten = [&](size_t written, size_t) {
        if (!progress || sinceUpdate.Time() < kUpdateEveryMs)
            return true;
        sinceUpdate.Start();
        // Kept below range, so the auto-hiding dialog stays open until it is reset.
        cancelled = !progress->Update(std::min(static_cast<int>(written), range - 1));
        return !cancelled;
    };
    const bool written = file.IsOpen() &&
                         WriteTableCsv(file, table, table.TimeUnits(), table.LengthUnits(), rowWritten);
    progress.reset();
    // A cancel returns before Commit, so the target is left as it was.
    if (cancelled)
        return TableSave::Cancelled;
    if (written && file.Commit())
        return TableSave::Saved;
    if (error)
        *error = file.Error();
    return TableSave::Failed;
}
