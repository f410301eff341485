#pragma once

#include <string>
#include <vector>

// A fixture of tests/model/fixtures as text.
std::string Fixture(const std::string& name);
// `xml` with the text of its first element `name` replaced by `value`; fails the test when the
// element is missing.
std::string WithElement(const std::string& xml, const std::string& name, const std::string& value);
// `text` with its single occurrence of `from` replaced by `to`; fails the test otherwise.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to);

// A results file split into its header fields and its blocks: each block a title and rows of
// comma-separated fields.
struct ResultsBlock {
    std::string title;
    std::vector<std::vector<std::string>> rows;
};
struct ResultsFile {
    std::vector<std::string> header;
    std::vector<ResultsBlock> blocks;
};
ResultsFile ReadResultsFile(const std::string& path);
