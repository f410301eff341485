/*
 * Parses the framework input file into sections of records and answers lookups on them. Load reads
 * the file's lines, takes each header's name and record count, and splits that many following
 * lines into FrameworkRecords added to a FrameworkSection. Add keeps every record in file order
 * but indexes only addressable ones by key, item and sub-item. Find and the typed getters
 * therefore resolve through the map, yielding 0 or empty text when a record is absent. ItemCount
 * guards the counts that callers loop over.
 */
#include "framework/FrameworkRecords.h"

#include "data/TextForms.h"
#include "framework/FrameworkText.h"

namespace {

// Fields 2 to 7 of a record that the lookups can ask for: 1, item, sub-item, 0, 0, 0.
bool Addressable(const FrameworkRecord& record)
{
    // Indexes are zero-based: Fields[1] is field 2 and Fields[4] to Fields[6] are fields 5 to 7.
    // The item and sub-item (Fields[2], Fields[3]) may take any value.
    return ReadInteger(record.Fields[1]) == 1 && ReadInteger(record.Fields[4]) == 0 &&
           ReadInteger(record.Fields[5]) == 0 && ReadInteger(record.Fields[6]) == 0;
}

wxString LineName(const wxString& path, size_t index)
{
    return wxString::Format("%s, line %zu", path, index + 1);
}

}  // namespace

int FrameworkRecord::ReferenceId() const
{
    return ReadInteger(Fields[7]);
}

double FrameworkRecord::Real() const
{
    return ReadReal(Text());
}

int FrameworkRecord::Integer() const
{
    return ReadInteger(Text());
}

void FrameworkSection::Add(FrameworkRecord record)
{
    if (Addressable(record)) {
        const RecordKey key{record.Key(), ReadInteger(record.Fields[2]),
                            ReadInteger(record.Fields[3])};
        // emplace does not replace an existing key, so a later duplicate stays in records_ but
        // Find keeps returning the first record.
        index_.emplace(key, records_.size());
    }
    records_.push_back(std::move(record));
}

const FrameworkRecord* FrameworkSection::Find(const wxString& key, int item, int subItem) const
{
    const auto found = index_.find(RecordKey{key, item, subItem});
    return found == index_.end() ? nullptr : &records_[found->second];
}

double FrameworkSection::Real(const wxString& key, int item, int subItem) const
{
    const FrameworkRecord* record = Find(key, item, subItem);
    return record ? record->Real() : 0.0;
}

int FrameworkSection::Integer(const wxString& key, int item, int subItem) const
{
    const FrameworkRecord* record = Find(key, item, subItem);
    return record ? record->Integer() : 0;
}

int FrameworkSection::ItemCount(const wxString& key, int item) const
{
    // A missing count record reads as 0 and yields no items.
    const int count = Integer(key, item);
    if (count < 0)
        return 0;
    // count is non-negative here, so the cast is exact. Example: in a section of 40 records, a
    // count of 50 throws and a count of 40 passes.
    if (static_cast<size_t>(count) > Size())
        throw FrameworkFileError(wxString::Format(
            "The framework input names %i items in \"%s\", but its section \"%s\" holds only "
            "%zu records.",
            count, key, Name(), Size()));
    return count;
}

wxString FrameworkSection::Text(const wxString& key, int item, int subItem) const
{
    const FrameworkRecord* record = Find(key, item, subItem);
    return record ? record->Text() : wxString();
}

bool FrameworkInput::Load(const wxString& path)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines))
        return false;
    // Sections are cleared only once the file has opened, so an unopened file leaves the earlier
    // sections in place.
    sections_.clear();
    size_t at = 0;
    while (at < lines.size()) {
        const wxString where = LineName(path, at);
        const std::vector<wxString> header = SplitFrameworkLine(lines[at], where);
        if (header.size() < 2)
            throw FrameworkFileError(where + ": a section header needs a name and a count.");
        // ReadCount throws on negative or malformed text, so the unsigned cast below is exact.
        const long count = ReadCount(header[1], where);
        ++at;
        // Comparing with the lines left, instead of adding count to at, cannot overflow. Example:
        // with 10 lines and the header at index 0, nine lines remain, so a count of 9 passes and
        // 10 throws.
        if (static_cast<unsigned long>(count) > lines.size() - at)
            throw FrameworkFileError(wxString::Format(
                "%s: the section \"%s\" announces %ld records, but the file holds only %zu more "
                "lines.",
                where, header[0], count, lines.size() - at));
        FrameworkSection section(header[0]);
        for (long i = 0; i < count; ++i, ++at) {
            FrameworkRecord record{SplitFrameworkLine(lines[at], LineName(path, at))};
            // Fewer than eleven fields throws. Extra fields are kept and ignored by the accessors.
            if (record.Fields.size() < kRecordFieldCount)
                throw FrameworkFileError(wxString::Format(
                    "%s: a record of the section \"%s\" has %zu fields instead of %zu.",
                    LineName(path, at), header[0], record.Fields.size(), kRecordFieldCount));
            section.Add(std::move(record));
        }
        sections_.push_back(std::move(section));
    }
    return true;
}

const FrameworkSection* FrameworkInput::Section(const wxString& name) const
{
    // A linear scan in file order, so the first section of a duplicated name wins.
    for (const FrameworkSection& section : sections_) {
        if (section.Name() == name)
            return &section;
    }
    return nullptr;
}
