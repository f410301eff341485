/*
 * Hands a run's MassBalance to Python as lists of tuples, with CSV text from the same writers the
 * model program uses. ReadBalanceRows reads a balance file without the interpreter lock and turns
 * a failed read into a ProjectFileError carrying the reader's error text.
 */
#include "python/core/CoreBalance.h"

#include <vector>

#include "engine/BalanceFile.h"
#include "engine/MassBalance.h"
#include "python/core/CoreError.h"
#include "python/core/LogCapture.h"
#include "results/core/BalanceTable.h"

py::list CoreBalance::Rows() const
{
    py::list rows;
    for (const BalanceLine& line : balance_->Lines())
        rows.append(py::make_tuple(line.substance, MediumName(line.medium), line.term, line.value));
    return rows;
}

py::list CoreBalance::Intervals() const
{
    py::list rows;
    for (const BalanceInterval& i : balance_->Intervals()) {
        const BalanceClosure& c = i.closure;
        rows.append(py::make_tuple(i.substance, MediumName(i.medium), i.startDays, i.endDays, c.inKg, c.outKg,
                                   c.storageChangeKg, c.closureKg, c.relative));
    }
    return rows;
}

std::string CoreBalance::Csv() const
{
    return BalanceCsv(*balance_, wxString::FromUTF8(projectName_));
}

std::string CoreBalance::IntervalsCsv() const
{
    return BalanceIntervalsCsv(*balance_);
}

py::list ReadBalanceRows(const std::string& path)
{
    std::vector<BalanceEntry> entries;
    wxString error;
    bool read = false;
    {
        // Other Python threads may run while the file is read; Python objects are built only after
        // the lock is taken back at the end of this block.
        py::gil_scoped_release unlocked;
        LogCapture capture;
        read = ReadBalanceFile(wxString::FromUTF8(path), entries, error);
    }
    if (!read)
        throw CoreError{"ProjectFileError", {error.utf8_string()}};
    py::list rows;
    for (const BalanceEntry& e : entries)
        rows.append(py::make_tuple(e.substance, e.medium, e.term, e.kg));
    return rows;
}
