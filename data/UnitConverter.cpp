/*
 * Loads a comma-separated table of conversion rows, each a source label, a factor and a target
 * label, and converts values between unit labels with it. Convert splits compound labels at their
 * first "/" and converts the parts recursively, down to pairs of simple labels. Each pair is
 * looked up first among rows already used, then in the whole table. A row serves either way round,
 * multiplying forward and dividing backward. A pair with no row throws wxUnitsException naming
 * that step's labels.
 */
#include "data/UnitConverter.h"

#include <fstream>
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wxcrt.h>

#include "data/ProgramFolder.h"
#include "data/TextDecoding.h"

namespace {

// The bare name is tried first, relative to the current folder, and then through DataFile.
const char* const kTableName = "halvconv.csv";

using Label = std::basic_string_view<wxStringCharType>;

Label View(const wxString& text)
{
    // The view points into the wxString's own buffer, so it is valid only while that string lives
    // unchanged.
    return Label(text.wx_str(), text.length());
}

wxStringCharType FoldCase(wxStringCharType c)
{
    // ASCII letters fold without a library call, so 'K' becomes 'k'; all other characters go
    // through wxTolower.
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    return wxTolower(c);
}

// Labels compare without regard to letter case; the length check rejects most rows at once.
bool SameLabel(Label a, Label b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folding runs only for characters that differ as stored, so labels already in the same
        // case cost one comparison per character.
        if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    }
    return true;
}

// The row converts `from` to `to` either way round; sets `result` when it does.
bool ApplyRow(const ConversionEntry& row, double value, Label from, Label to, double& result)
{
    const Label rowFrom = View(row.FromUnit);
    const Label rowTo = View(row.ToUnit);
    if (SameLabel(rowFrom, from) && SameLabel(rowTo, to)) {
        // Example with the row "km,1000,m": 2 km to m gives 2 * 1000 = 2000, and 500 m to km takes
        // the branch below, giving 500 / 1000 = 0.5.
        result = value * row.Factor;
        return true;
    }
    if (SameLabel(rowFrom, to) && SameLabel(rowTo, from)) {
        result = value / row.Factor;
        return true;
    }
    return false;
}

double ParseFactor(const wxString& field)
{
    double factor = 0.0;
    // A field that does not parse leaves the row's factor at 0.
    return field.ToCDouble(&factor) ? factor : 0.0;
}

}  // namespace

UnitConverter::UnitConverter()
{
    // Once either read succeeds, the second location is not tried. If both fail, Table stays empty
    // and every Convert between differing labels throws.
    if (!ReadTable(kTableName) && !ReadTable(DataFile(kTableName)))
        wxLogError("The conversion file was not found.");
}

UnitConverter::UnitConverter(const wxString& tablePath)
{
    if (!ReadTable(tablePath))
        wxLogError("The conversion file was not found.");
}

bool UnitConverter::ReadTable(const wxString& path)
{
    if (!wxFileExists(path))
        return false;
    // Binary mode keeps any '\r' so that the loop can strip it, which lets both CRLF and LF files
    // read alike.
    std::ifstream in(static_cast<const char*>(path.fn_str()), std::ios::binary);
    if (!in)
        return false;
    try {
        std::string line;
        // The first line is always discarded, so a table without a header loses its first row.
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Each line is decoded to a wxString before it is split.
            AppendRow(DecodeText(line));
        }
        // getline also sets failbit at end of file, so only badbit counts as a read error. It is
        // thrown so that the catch below reports it, and rows read before it stay in Table.
        if (in.bad())
            throw std::ios_base::failure("read error");
    }
    catch (...) {
        wxLogError("An unhandled exception occurred while loading the conversion file.");
    }
    // True even after a reported error, so the constructor neither tries the other location nor
    // logs that the file was not found.
    return true;
}

// Line form: FromUnit,Factor,ToUnit[,ignored...]. Lines with "#" are comments.
void UnitConverter::AppendRow(const wxString& line)
{
    // A '#' anywhere in the line, not only at its start, drops the whole line.
    if (line.empty() || line.find('#') != wxString::npos)
        return;
    // The escape character '\0' turns escaping off, so backslashes stay in the fields as written.
    const wxArrayString fields = wxSplit(line, ',', '\0');
    // Missing fields keep their defaults: "ft,0.3048" gives an empty ToUnit, and "ft" alone also
    // gives factor 0.
    ConversionEntry row;
    if (fields.size() > 0)
        row.FromUnit = fields[0];
    if (fields.size() > 1)
        row.Factor = ParseFactor(fields[1]);
    if (fields.size() > 2)
        row.ToUnit = fields[2];
    // Duplicate rows are all kept, and the first matching row in file order wins.
    Table.push_back(row);
}

double UnitConverter::Convert(double value, const wxString& from, const wxString& to)
{
    return ConvertLabel(value, View(from), View(to));
}

// Compound labels convert part by part at their first "/": the numerators from source to target,
// the denominators from target to source, since a larger denominator unit means a larger value.
double UnitConverter::ConvertLabel(double value, Label from, Label to)
{
    // Labels equal apart from case, compound ones included, return the value without any lookup,
    // so "m/s" to "M/S" needs no row.
    if (SameLabel(from, to))
        return value;
    const size_t fromSlash = from.find('/');
    if (fromSlash == Label::npos)
        return ConvertSimple(value, from, to);

    const size_t toSlash = to.find('/');
    const Label toNumerator = toSlash == Label::npos ? to : to.substr(0, toSlash);
    const Label toDenominator = toSlash == Label::npos ? to : to.substr(toSlash + 1);
    const double converted = ConvertLabel(value, from.substr(0, fromSlash), toNumerator);
    // Example for 36 "km/hr" to "m/s" with rows "km,1000,m" and "hr,3600,s": the numerators give
    // 36000, then "s" to "hr" divides by 3600, giving 10. For "/s" to "/day", the empty numerators
    // match, and "day" to "s" multiplies by 86400.
    return ConvertLabel(converted, toDenominator, from.substr(fromSlash + 1));
}

// No chaining: only a row joining exactly these two labels serves.
double UnitConverter::ConvertSimple(double value, Label from, Label to)
{
    double result = 0.0;
    // A row found in Recent serves both directions of its pair, so a row is copied into Recent at
    // most once.
    for (const ConversionEntry& row : Recent) {
        if (ApplyRow(row, value, from, to, result))
            return result;
    }
    for (const ConversionEntry& row : Table) {
        if (ApplyRow(row, value, from, to, result)) {
            Recent.push_back(row);
            return result;
        }
    }
    // For a compound label these are the labels of the failed part. For a denominator the order is
    // the target's part, then the source's.
    throw wxUnitsException(wxString(from.data(), from.size()), wxString(to.data(), to.size()));
}
