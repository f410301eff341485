#pragma once

// Reading and writing the leaf elements of a project file through TinyXML: loading and saving
// a document, finding children, and the text forms of values, labels and flux points.

#include <stdexcept>
#include <vector>
#include <tinyxml.h>
#include <wx/string.h>

#include "data/FluxPoint.h"

// A list that every file of its kind carries is missing.
class MissingElement : public std::runtime_error {
public:
    explicit MissingElement(const char* name) : std::runtime_error(name) {}
};

// A document nested deeper than any Rivo file (see XmlNesting.h).
class XmlTooDeep : public std::runtime_error {
public:
    XmlTooDeep() : std::runtime_error("elements nested too deep") {}
};

// False when the file is missing, not a regular file, unreadable or not well-formed XML; throws
// XmlTooDeep for a document nested too deep to parse safely.
// Files in UTF-8 are parsed as such; other files byte for byte (see ElementText).
bool LoadXmlFile(const wxString& path, TiXmlDocument& document);
// Writes the document with TinyXML's default layout in place of the file, which a failure leaves
// as it was; then false, with the path and the system's reason in `problem`.
bool SaveXmlFile(const TiXmlDocument& document, const wxString& path, wxString* problem);

// The root element when it is `Rivo`, otherwise null.
TiXmlElement* ProjectRoot(TiXmlDocument& document);

// Throws MissingElement when there is no child of that name.
const TiXmlElement& RequiredChild(const TiXmlElement& parent, const char* name);

// Calls `visit` for every child element of that name, in document order.
template <class Visit>
void ForEachChild(const TiXmlElement& parent, const char* name, Visit&& visit)
{
    for (const TiXmlElement* child = parent.FirstChildElement(name); child;
         child = child->NextSiblingElement(name))
        visit(*child);
}

// The text of an element, empty when it has none. UTF-8 is decoded; a text that is not valid
// UTF-8 (an old 8-bit file) is read as Latin-1 so that no character is lost.
wxString ElementText(const TiXmlElement& element);

TiXmlElement& AddElement(TiXmlNode& parent, const char* name);
// Adds <name>text</name>; an empty text gives an empty-element tag.
void AddTextElement(TiXmlElement& parent, const char* name, const wxString& text);

// Sets a member from the child element of the same name when that child is present; a child
// without text sets 0 or the empty string.
class ElementReader {
public:
    explicit ElementReader(const TiXmlElement& parent) : Parent(parent) {}
    void operator()(const char* name, wxString& text) const;
    void operator()(const char* name, double& value) const;
    void operator()(const char* name, float& value) const;
    void operator()(const char* name, int& value) const;
    void operator()(const char* name, bool& flag) const;

private:
    const TiXmlElement& Parent;
};

// Appends one child element per member: reals as "%G", integers as "%i", flags as "1" or "0".
class ElementWriter {
public:
    explicit ElementWriter(TiXmlElement& parent) : Parent(parent) {}
    void operator()(const char* name, const wxString& text) const;
    void operator()(const char* name, double value) const;
    void operator()(const char* name, int value) const;
    void operator()(const char* name, bool flag) const;

private:
    TiXmlElement& Parent;
};

// Appends the value of every `itemName` child of `list`.
void ReadValueList(const TiXmlElement& list, const char* itemName, std::vector<double>& values);
// Adds the list element with one `itemName` child per value; -1 marks an empty cell and is skipped.
void AddValueList(TiXmlElement& parent, const char* listName, const char* itemName,
                  const std::vector<double>& values);

// Appends one point per `Flux` child of `list`.
void ReadFluxList(const TiXmlElement& list, std::vector<FluxPoint>& points);
// Adds the list element with one `Flux` child per point, "Time<separator>Value"; a point whose
// time or value is -1 is an empty row and is skipped.
void AddFluxList(TiXmlElement& parent, const char* listName, const std::vector<FluxPoint>& points,
                 const char* separator);
