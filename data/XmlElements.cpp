/*
 * Loads and saves project files through TinyXML and moves values between element text and C++
 * types. LoadXmlFile reads the whole file into memory, refuses a document nested deeper than
 * kMaxXmlNesting, and then parses it as UTF-8 or byte for byte. SaveXmlFile writes through an
 * AtomicFile. ElementReader and ElementWriter hold one parent element and read or append one named
 * child per call. The list helpers map one child element to each vector entry. A reader never
 * touches its target when the child is absent, so callers keep their defaults.
 */
#include "data/XmlElements.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <wx/filename.h>
#include <wx/wxcrt.h>

#include "data/AtomicFile.h"
#include "data/TextDecoding.h"
#include "data/TextForms.h"
#include "data/XmlNesting.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Appends to `bytes` rather than replacing it, reading 64 KiB at a time until fread returns 0.
// ferror then tells a read error apart from a normal end of file.
bool ReadWholeFile(const wxString& path, std::string& bytes)
{
    // Only regular files: a device or a pipe could block or never end.
    if (!wxFileName::FileExists(path))
        return false;
    // The FileHandle closes the file on every return below, including the failing ones.
    FileHandle file(wxFopen(path, "rb"));
    if (!file)
        return false;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    return !std::ferror(file.get());
}

const TiXmlElement* FindChild(const TiXmlElement& parent, const char* name)
{
    return parent.FirstChildElement(name);
}

// A missing text node (GetText gives null) becomes an empty view. The view points into the
// element's own string, so it is only valid while the element lives.
std::string_view RawText(const TiXmlElement& element)
{
    const char* text = element.GetText();
    return text ? std::string_view(text) : std::string_view();
}

// Expects text already in UTF-8. An empty text adds no text node at all, so TinyXML writes an
// empty-element tag; LinkEndChild takes ownership of the released node.
void AddRawTextElement(TiXmlElement& parent, const char* name, const std::string& text)
{
    TiXmlElement& element = AddElement(parent, name);
    if (!text.empty())
        element.LinkEndChild(std::make_unique<TiXmlText>(text).release());
}

// Splits at the first comma only. "2.5,7" gives Time 2.5 and Value 7; "1,2,3" reads Value from "2"
// and ignores the rest; "2.5" has no comma, so substr(0, npos) hands the whole text to Time.
FluxPoint ReadFluxText(std::string_view text)
{
    FluxPoint point;
    const size_t comma = text.find(',');
    point.Time = ReadReal(text.substr(0, comma));
    // A text without a second number leaves the value at 0.
    if (comma != std::string_view::npos) {
        const std::string_view rest = text.substr(comma + 1);
        point.Value = ReadReal(rest.substr(0, rest.find(',')));
    }
    return point;
}

}  // namespace

bool LoadXmlFile(const wxString& path, TiXmlDocument& document)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    // The depth check runs before Parse, because TinyXML recurses once per nesting level and a
    // too-deep document never reaches it.
    if (DeepestXmlNesting(bytes) > kMaxXmlNesting)
        throw XmlTooDeep();
    // TinyXML's UTF-8 mode steps over a multi-byte sequence whole, so an 8-bit byte would swallow
    // the markup after it; such files are parsed byte for byte instead.
    const TiXmlEncoding encoding = IsValidUtf8(bytes) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
    document.Parse(bytes.c_str(), nullptr, encoding);
    // Parse records its failure in the document, and that state is what decides the result.
    return !document.Error();
}

// Commit decides the outcome. The document is written only when the stream opened, and the reason
// text comes from the AtomicFile.
bool SaveXmlFile(const TiXmlDocument& document, const wxString& path, wxString* problem)
{
    AtomicFile file(path);
    if (file.Stream())
        document.SaveFile(file.Stream());
    if (file.Commit())
        return true;
    *problem = file.Error();
    return false;
}

TiXmlElement* ProjectRoot(TiXmlDocument& document)
{
    TiXmlElement* root = document.RootElement();
    // The name comparison is exact and case-sensitive, and only the root element is checked.
    return root && root->ValueStr() == "Rivo" ? root : nullptr;
}

// Only the first child of that name counts. The exception's message is the missing name.
const TiXmlElement& RequiredChild(const TiXmlElement& parent, const char* name)
{
    const TiXmlElement* child = parent.FirstChildElement(name);
    if (!child)
        throw MissingElement(name);
    return *child;
}

wxString ElementText(const TiXmlElement& element)
{
    return DecodeText(RawText(element));
}

TiXmlElement& AddElement(TiXmlNode& parent, const char* name)
{
    // LinkEndChild hands the new element to the parent and returns it, so ToElement cannot be null
    // here.
    return *parent.LinkEndChild(std::make_unique<TiXmlElement>(name).release())->ToElement();
}

void AddTextElement(TiXmlElement& parent, const char* name, const wxString& text)
{
    AddRawTextElement(parent, name, text.utf8_string());
}

// An absent child leaves `text` as it was, keeping the caller's default.
void ElementReader::operator()(const char* name, wxString& text) const
{
    if (const TiXmlElement* child = FindChild(Parent, name))
        text = ElementText(*child);
}

void ElementReader::operator()(const char* name, double& value) const
{
    if (const TiXmlElement* child = FindChild(Parent, name))
        value = ReadReal(RawText(*child));
}

void ElementReader::operator()(const char* name, float& value) const
{
    // Read as double, then narrowed to float.
    if (const TiXmlElement* child = FindChild(Parent, name))
        value = static_cast<float>(ReadReal(RawText(*child)));
}

void ElementReader::operator()(const char* name, int& value) const
{
    if (const TiXmlElement* child = FindChild(Parent, name))
        value = ReadInteger(RawText(*child));
}

void ElementReader::operator()(const char* name, bool& flag) const
{
    // Any nonzero integer counts as true, so "2" reads as true, not only "1".
    if (const TiXmlElement* child = FindChild(Parent, name))
        flag = ReadInteger(RawText(*child)) != 0;
}

void ElementWriter::operator()(const char* name, const wxString& text) const
{
    AddTextElement(Parent, name, text);
}

void ElementWriter::operator()(const char* name, double value) const
{
    AddRawTextElement(Parent, name, FormatReal(value).utf8_string());
}

void ElementWriter::operator()(const char* name, int value) const
{
    AddRawTextElement(Parent, name, FormatInteger(value).utf8_string());
}

void ElementWriter::operator()(const char* name, bool flag) const
{
    // Written as "1" or "0", which the reader's nonzero test turns back into the same flag.
    AddRawTextElement(Parent, name, flag ? "1" : "0");
}

void ReadValueList(const TiXmlElement& list, const char* itemName, std::vector<double>& values)
{
    // Entries are appended, so values already in the vector stay in front.
    ForEachChild(list, itemName,
                 [&](const TiXmlElement& item) { values.push_back(ReadReal(RawText(item))); });
}

void AddValueList(TiXmlElement& parent, const char* listName, const char* itemName,
                  const std::vector<double>& values)
{
    TiXmlElement& list = AddElement(parent, listName);
    const ElementWriter add(list);
    for (const double value : values) {
        // Skipping -1 drops the cell's position. {1, -1, 3} writes two items, and reading them
        // back gives {1, 3}.
        if (value != -1.0)
            add(itemName, value);
    }
}

void ReadFluxList(const TiXmlElement& list, std::vector<FluxPoint>& points)
{
    ForEachChild(list, "Flux",
                 [&](const TiXmlElement& flux) { points.push_back(ReadFluxText(RawText(flux))); });
}

void AddFluxList(TiXmlElement& parent, const char* listName, const std::vector<FluxPoint>& points,
                 const char* separator)
{
    TiXmlElement& list = AddElement(parent, listName);
    for (const FluxPoint& point : points) {
        // A row is dropped when either its time or its value is -1.
        if (point.Time == -1.0 || point.Value == -1.0)
            continue;
        // The two formatted reals are joined by the caller's separator. ReadFluxText, however,
        // splits only at a comma.
        const wxString text = FormatReal(point.Time) + separator + FormatReal(point.Value);
        AddRawTextElement(list, "Flux", text.utf8_string());
    }
}
