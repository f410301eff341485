#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>
#include <wx/string.h>

// The framework input file: named sections of eleven-field records.
//
//   "section name",<number of record lines>
//   "key",1,<item>,<sub-item>,0,0,0,<reference ID>,"unit","unit",<value>
//
// A record is found by its key with field 2 = 1, field 3 = the item (0 for a single value) and
// field 4 = the sub-item (non-zero only for the sources and sinks of a site-model module).

struct FrameworkRecord {
    std::vector<wxString> Fields;  // at least eleven

    const wxString& Key() const { return Fields[0]; }
    int ReferenceId() const;
    const wxString& Units() const { return Fields[8]; }
    // The value field as it stands in the file (quotes dropped).
    const wxString& Text() const { return Fields[10]; }
    double Real() const;
    int Integer() const;
};

class FrameworkSection {
public:
    explicit FrameworkSection(const wxString& name) : name_(name) {}

    const wxString& Name() const { return name_; }
    void Add(FrameworkRecord record);
    // The first record of that key, item and sub-item; null when there is none.
    const FrameworkRecord* Find(const wxString& key, int item = 0, int subItem = 0) const;

    // Values of a record, 0 or the empty text when it is missing.
    double Real(const wxString& key, int item = 0, int subItem = 0) const;
    int Integer(const wxString& key, int item = 0, int subItem = 0) const;
    wxString Text(const wxString& key, int item = 0, int subItem = 0) const;
    // A count record read for a loop: negative counts are none, and a count beyond what the
    // section could hold throws FrameworkFileError before anything is allocated for it.
    int ItemCount(const wxString& key, int item = 0) const;

    size_t Size() const { return records_.size(); }

private:
    using RecordKey = std::tuple<wxString, int, int>;

    wxString name_;
    std::vector<FrameworkRecord> records_;
    std::map<RecordKey, size_t> index_;  // first record of each key, item and sub-item
};

class FrameworkInput {
public:
    // Reads a framework input file. False when it cannot be opened; throws FrameworkFileError
    // when its content is damaged (a count that the file does not hold, a record that is not
    // eleven fields, a quote that is not closed, binary content).
    bool Load(const wxString& path);

    // The first section of that name; null when there is none.
    const FrameworkSection* Section(const wxString& name) const;
    const std::vector<FrameworkSection>& Sections() const { return sections_; }

private:
    std::vector<FrameworkSection> sections_;
};

// The number of fields of a record line.
inline constexpr size_t kRecordFieldCount = 11;
