// Reading a results file into ModelData::Results.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <wx/filename.h>
#include <wx/log.h>

#include "data/LineReader.h"
#include "data/ModelData.h"
#include "data/ReservedNames.h"
#include "data/TextDecoding.h"
#include "data/TextForms.h"

namespace {

// The one message logged for any failure after the file has opened, whatever was thrown.
const char* const kReadError = "An error occurred while reading the results file.";
// NextRow reports only when LinesRead is a multiple of this, so 100000 block rows give about 24
// updates, besides one per title and separator line.
constexpr int kRowsPerProgressUpdate = 4096;

// Thrown when the content cannot be taken as results: rows shorter than the header's node
// count would leave arrays that the tables and plots index out of range.
struct MalformedResults {};

// Deleter for the unique_ptr in ReadResultsFile, so the file is closed on every way out, thrown
// exceptions included.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Either way the extension becomes "ac2": "/p/river.prj" gives "/p/river.ac2"; with no project,
// "temp.ac2" in the program folder.
wxString ResultsFilePath(const wxString& projectPath, const wxString& programFolder)
{
    wxFileName path = projectPath.empty() ? wxFileName(programFolder, "temp.st1") : wxFileName(projectPath);
    path.SetExt("ac2");
    return path.GetFullPath();
}

// Commas plus one: "1,2,3" gives 3, and an empty row still gives 1.
size_t FieldCount(std::string_view row)
{
    return static_cast<size_t>(std::count(row.begin(), row.end(), ',')) + 1;
}

// Walks the comma-separated fields of one row.
class RowFields {
public:
    explicit RowFields(std::string_view row) : next_(row.data()), end_(row.data() + row.size()) {}

    // After the last field next_ sits at end_, so further calls return empty views, which ReadReal
    // reads as 0.0.
    std::string_view Text()
    {
        const char* comma = static_cast<const char*>(std::memchr(next_, ',', static_cast<size_t>(end_ - next_)));
        const char* fieldEnd = comma ? comma : end_;
        const std::string_view field(next_, static_cast<size_t>(fieldEnd - next_));
        next_ = comma ? comma + 1 : end_;
        return field;
    }
    double Real() { return ReadReal(Text()); }
    NodeRow Reals(size_t count)
    {
        NodeRow values(count);
        for (double& value : values)
            value = Real();
        return values;
    }

private:
    const char* next_;
    const char* end_;
};

// Writes straight into the caller's results, which is why ReadHeader clears the earlier lists
// before any block is read.
class ResultsFileReader {
public:
    ResultsFileReader(LineReader& lines, ModelResults& results, ResultsReadProgress* progress)
        : lines_(lines), results_(results), progress_(progress) {}

    // Each block is a title line, rows up to an empty line, then one more line that is read and
    // dropped as the rest of the separator.
    void Read()
    {
        ReadHeader();
        std::string_view title;
        ReportProgress();
        while (lines_.Next(title)) {
            // Any title that is not one of the two solids titles is taken as a constituent's name,
            // so constituents keep the file's order.
            if (SameBlockTitle(title, kSuspendedSolidsTitle))
                ReadSolidsBlock(results_.SuspendedSolids);
            else if (SameBlockTitle(title, kSolidsInBedTitle))
                ReadSolidsBlock(results_.SolidsInBed);
            else
                ReadConstituentBlock(title);
            ReportProgress();
            std::string_view separatorEnd;
            lines_.Next(separatorEnd);
            ReportProgress();
        }
    }

private:
    void ReadHeader()
    {
        std::string_view header;
        // Five fields are needed: length, length units, node count, total time, time units, as in
        // "100.000000,m,11,30.000000,day".
        if (!lines_.Next(header) || FieldCount(header) < 5)
            throw MalformedResults();
        RowFields fields(header);
        const double segmentLength = fields.Real();
        const wxString lengthUnits = DecodeText(fields.Text());
        const int nodeCount = ReadInteger(fields.Text());
        const double totalTime = fields.Real();
        const wxString timeUnits = DecodeText(fields.Text());
        // A count of at least 1 makes the row checks demand at least one value per node.
        if (nodeCount < 1)
            throw MalformedResults();

        // Assigned only after every header field is parsed, so a rejected header leaves the
        // earlier header values as they were.
        results_.SegmentLength = segmentLength;
        results_.LengthUnits = lengthUnits;
        results_.NodeCount = nodeCount;
        results_.TotalTime = totalTime;
        results_.TimeUnits = timeUnits;
        results_.ConstituentResults.clear();
        results_.Times.clear();
        // A file without solids blocks must not leave the solids of earlier results behind.
        results_.SuspendedSolids.clear();
        results_.SolidsInBed.clear();
    }

    void ReadConstituentBlock(std::string_view title)
    {
        // The Constituent lives on the heap, so `record` stays valid when the vector reallocates.
        auto constituent = std::make_unique<Constituent>();
        constituent->ConstituentName = DecodeText(title);
        Constituent& record = *constituent;
        results_.ConstituentResults.push_back(std::move(constituent));
        // Only the first constituent fills Times; later blocks skip their times and line up with
        // Times by row position only.
        const bool givesTimes = results_.ConstituentResults.size() == 1;
        record.WaterSeries.reserve(results_.Times.size());
        record.SedimentSeries.reserve(results_.Times.size());

        std::string_view row;
        while (NextRow(row)) {
            // A row is the time, then the water values, then the sediment values: 23 fields give
            // 11 each, and with 24 the odd last field is dropped.
            const size_t perSeries = (FieldCount(row) - 1) / 2;
            if (perSeries < NodeCount())
                throw MalformedResults();
            RowFields fields(row);
            const double time = fields.Real();
            if (givesTimes)
                results_.Times.push_back(time);
            record.WaterSeries.push_back(fields.Reals(perSeries));
            record.SedimentSeries.push_back(fields.Reals(perSeries));
        }
    }

    void ReadSolidsBlock(NodeSeries& series)
    {
        // Cleared, so a second block with the same title replaces the first instead of adding to
        // it.
        series.clear();
        series.reserve(results_.Times.size());
        std::string_view row;
        while (NextRow(row)) {
            // Every value after the time is kept, even beyond NodeCount.
            const size_t values = FieldCount(row) - 1;
            if (values < NodeCount())
                throw MalformedResults();
            RowFields fields(row);
            fields.Text();  // the time
            series.push_back(fields.Reals(values));
        }
    }

    // The next row of a block; false at the empty line that ends it or at the end of the file.
    bool NextRow(std::string_view& row)
    {
        // The end of the file also ends a block, so a file without the final separator still
        // reads.
        if (!lines_.Next(row) || row.empty())
            return false;
        if (lines_.LinesRead() % kRowsPerProgressUpdate == 0)
            ReportProgress();
        return true;
    }

    // At least 1 once ReadHeader has passed, so the cast keeps its value.
    size_t NodeCount() const { return static_cast<size_t>(results_.NodeCount); }

    void ReportProgress()
    {
        if (progress_)
            progress_->Update(lines_.LinesRead());
    }

    LineReader& lines_;
    ModelResults& results_;
    ResultsReadProgress* progress_;
};

}  // namespace

bool ModelData::ReadResults(const wxString& projectPath, const wxString& programFolder,
                            ResultsReadProgress* progress)
{
    return ReadResultsFile(ResultsFilePath(projectPath, programFolder), progress);
}

bool ModelData::ReadResultsFile(const wxString& path, ResultsReadProgress* progress)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.fn_str(), "rb"));
    // An unopened file returns false without a log entry; read failures log kReadError.
    if (!file)
        return false;
    // `shown` ensures Finish pairs only with a Start that was reached.
    bool read = false;
    bool shown = false;
    try {
        if (progress) {
            progress->Start(CountLines(file.get()));
            shown = true;
        }
        LineReader lines(file.get());
        ResultsFileReader(lines, Results, progress).Read();
        read = true;
    } catch (...) {
        wxLogError("%s", kReadError);
    }
    // After the catch, so the progress display closes whether or not the read succeeded.
    if (shown)
        progress->Finish();
    return read;
}
