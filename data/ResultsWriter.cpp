// Writing the results file of a finished run.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>
#include <wx/log.h>

#include "data/AtomicFile.h"
#include "data/ModelData.h"
#include "data/ResultsSpool.h"
#include "data/TextForms.h"

namespace {

constexpr size_t kFlushSize = 8 << 20;
constexpr size_t kRoomPerValue = kRealTextCapacity + 1;  // the number and its comma

// Gathers the text in one large buffer and hands it to the file in few large writes, so that
// neither a call per number nor a copy of the whole file is needed.
class ResultsOutput {
public:
    // The buffer is left uninitialised: only what is written into it is ever touched, so a small
    // run costs neither the time nor the memory of clearing it.
    explicit ResultsOutput(std::FILE* file) : file_(file), buffer_(new char[kFlushSize]), size_(kFlushSize) {}

    // Where to write a line of at most `values` numbers.
    char* BeginRow(size_t values) { return Room(values * kRoomPerValue); }
    void EndRow(char* end)
    {
        *end++ = '\r';
        *end++ = '\n';
        used_ = static_cast<size_t>(end - buffer_.get());
    }
    // Text written as it is, after what the buffer holds.
    void Pass(std::string_view text)
    {
        Flush();
        if (!text.empty() && !failed_ && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
            failed_ = true;
            error_ = errno;
        }
    }
    void Line(std::string_view text)
    {
        char* out = Room(text.size());
        std::memcpy(out, text.data(), text.size());
        EndRow(out + text.size());
    }
    // Writes what is left; false when any write failed.
    bool Finish()
    {
        Flush();
        return !failed_;
    }
    // The system's reason for the failed write.
    int Error() const { return error_; }

private:
    char* Room(size_t characters)
    {
        const size_t needed = characters + 2;  // and the line end
        if (used_ + needed > size_) {
            Flush();
            if (needed > size_) {
                buffer_.reset();
                buffer_.reset(new char[needed]);
                size_ = needed;
            }
        }
        return buffer_.get() + used_;
    }
    void Flush()
    {
        if (used_ > 0 && !failed_ && std::fwrite(buffer_.get(), 1, used_, file_) != used_) {
            failed_ = true;
            error_ = errno;
        }
        used_ = 0;
    }

    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    size_t size_;
    size_t used_ = 0;
    bool failed_ = false;
    int error_ = 0;
};

char* PutValues(char* out, const NodeRow& values)
{
    return WriteCommaReals(out, values.data(), values.size());
}

char* PutRepeated(char* out, double value, int times)
{
    char text[kRealTextCapacity];
    const size_t length = static_cast<size_t>(WriteReal(text, value) - text);
    for (int i = 0; i < times; ++i) {
        *out++ = ',';
        std::memcpy(out, text, length);
        out += length;
    }
    return out;
}

size_t Count(int times) { return static_cast<size_t>(std::max(times, 0)); }

// Row k of a series with its time; `more` (the bed series of a constituent) may follow on the
// same line. A row without its time or bed row cannot be written: at() throws.
void WriteRows(ResultsOutput& out, const std::vector<double>& times, const NodeSeries& series,
               const NodeSeries* more)
{
    for (size_t k = 0; k < series.size(); ++k) {
        const double time = times.at(k);
        const NodeRow* moreRow = more ? &more->at(k) : nullptr;
        char* p = out.BeginRow(1 + series[k].size() + (moreRow ? moreRow->size() : 0));
        p = WriteReal(p, time);
        p = PutValues(p, series[k]);
        if (moreRow)
            p = PutValues(p, *moreRow);
        out.EndRow(p);
    }
}

// The separator: a line that holds a single line feed.
void EndBlock(ResultsOutput& out)
{
    out.Line("\n");
}

void WriteHeader(ResultsOutput& out, const ModelData& project)
{
    char header[1024];  // "%f" of the largest double takes 316 characters
    const int length = std::snprintf(header, sizeof header, "%f,%s,%i,%f,%s", project.SegmentLength, "m",
                                     project.NumberOfSegments + 1, project.TotalTime, "day");
    out.Line(std::string_view(header, static_cast<size_t>(length)));
}

// The recorded rows of block `block`: from the spool where the run formatted them as it went,
// else from the series.
bool WriteBlockRows(ResultsOutput& out, ResultsSpool* spool, size_t block, const std::vector<double>& times,
                    const NodeSeries& series, const NodeSeries* more)
{
    if (!spool) {
        WriteRows(out, times, series, more);
        return true;
    }
    return spool->PassBlock(block, [&out](std::string_view text) { out.Pass(text); });
}

bool WriteConstituentBlock(ResultsOutput& out, const ModelData& project, size_t index, ResultsSpool* spool)
{
    const Constituent& constituent = *project.Constituents[index];
    const int segments = project.NumberOfSegments;
    const wxScopedCharBuffer name = constituent.ConstituentName.utf8_str();
    out.Line(std::string_view(name.data(), name.length()));

    char* p = out.BeginRow(2 + Count(segments) + Count(segments + 1));
    *p++ = '0';
    p = PutRepeated(p, constituent.UpstreamConcentrationAtTimeZero, 1);
    p = PutRepeated(p, constituent.InitialConcentrationInWater, segments);
    p = PutRepeated(p, constituent.InitialConcentrationInSediment, segments + 1);
    out.EndRow(p);

    if (!WriteBlockRows(out, spool, index, project.Results.Times, constituent.WaterSeries, &constituent.SedimentSeries))
        return false;
    EndBlock(out);
    return true;
}

bool WriteSolidsBlocks(ResultsOutput& out, const ModelData& project, ResultsSpool* spool)
{
    const size_t block = project.Constituents.size();
    const int segments = project.NumberOfSegments;
    out.Line("Suspended Solids");
    char* p = out.BeginRow(2 + Count(segments));
    *p++ = '0';
    p = PutRepeated(p, project.UpstreamSolidsAtTimeZero, 1);
    p = PutRepeated(p, project.SuspendedSolidsConcentration, segments);
    out.EndRow(p);
    if (!WriteBlockRows(out, spool, block, project.Results.Times, project.SuspendedSolidsSeries, nullptr))
        return false;
    EndBlock(out);

    out.Line("Solids in Bed");
    p = out.BeginRow(1 + Count(segments + 1));
    *p++ = '0';
    p = PutRepeated(p, (1.0 - project.SedimentPorosity) * project.DrySedimentDensity, segments + 1);
    out.EndRow(p);
    if (!WriteBlockRows(out, spool, block + 1, project.Results.Times, project.BedSolidsSeries, nullptr))
        return false;
    EndBlock(out);
    return true;
}

}  // namespace

bool ModelData::WriteResults(ResultsSpool* spool) const
{
    AtomicFile file(ResultsPath);
    if (!file.Stream()) {
        wxLogError("The results file could not be written (%s).", file.Error());
        return false;
    }
    try {
        ResultsOutput out(file.Stream());
        WriteHeader(out, *this);
        bool spooled = true;
        for (size_t k = 0; k < Constituents.size() && spooled; ++k)
            spooled = WriteConstituentBlock(out, *this, k, spool);
        spooled = spooled && WriteSolidsBlocks(out, *this, spool);
        if (!spooled) {
            wxLogError("The results file could not be written (%s: %s).", ResultsPath,
                       wxString::FromUTF8(std::strerror(spool->Error())));
            return false;
        }
        if (!out.Finish()) {
            wxLogError("The results file could not be written (%s: %s).", ResultsPath,
                       wxString::FromUTF8(std::strerror(out.Error())));
            return false;
        }
    } catch (...) {
        // Series out of step with Times, or no memory for the buffer: the engine reports the run.
        return false;
    }
    // A cut-off file would still read as results (its end needs no separator), so an unfinished
    // one never replaces the file of an earlier run.
    if (file.Commit())
        return true;
    wxLogError("The results file could not be written (%s).", file.Error());
    return false;
}
