/*
 * Text helpers that build project variants from fixtures and read results files back. WithElement
 * and Replaced edit by plain string search, without parsing XML. Both report a test failure and
 * return the input unchanged when their target is missing or ambiguous. ReadResultsFile takes the
 * first line as the header, then treats blank lines as block separators.
 */
#include "tests/model/ProjectText.h"

#include <gtest/gtest.h>
#include <sstream>

#include "tests/support/Files.h"

std::string Fixture(const std::string& name)
{
    return ReadTextFile(SourcePath("tests/model/fixtures/" + name));
}

std::string WithElement(const std::string& xml, const std::string& name, const std::string& value)
{
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    const size_t start = xml.find(open);
    // When the opening tag is missing, end stays npos, so both missing cases take the failure
    // branch.
    const size_t end = start == std::string::npos ? start : xml.find(close, start);
    if (end == std::string::npos) {
        ADD_FAILURE() << "no element " << name;
        return xml;
    }
    std::string edited = xml;
    // Only the text between the first opening tag and the next closing tag is replaced; for
    // example, "<A>1</A>" with value "2" becomes "<A>2</A>".
    edited.replace(start + open.size(), end - start - open.size(), value);
    return edited;
}

std::string Replaced(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    // The second search starts one character later, so overlapping occurrences such as "aa" in
    // "aaa" also count as more than one.
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        ADD_FAILURE() << "\"" << from << "\" does not occur exactly once";
        return text;
    }
    std::string edited = text;
    edited.replace(at, from.size(), to);
    return edited;
}

static std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    // getline yields no empty field after a trailing comma: "a,b," gives two fields.
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

ResultsFile ReadResultsFile(const std::string& path)
{
    const std::vector<std::string> lines = SplitLines(ReadTextFile(path));
    ResultsFile results;
    if (lines.empty())
        return results;
    results.header = Fields(lines[0]);
    ResultsBlock* block = nullptr;
    for (size_t i = 1; i < lines.size(); ++i) {
        // A blank line closes the current block, and the next non-blank line becomes the title of
        // a new block.
        if (lines[i].empty()) {
            block = nullptr;
        } else if (!block) {
            results.blocks.push_back({lines[i], {}});
            block = &results.blocks.back();
        } else {
            block->rows.push_back(Fields(lines[i]));
        }
    }
    return results;
}
