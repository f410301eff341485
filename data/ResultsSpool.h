#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>
#include <wx/string.h>

#include "data/Constituent.h"

// The rows of a run's results, formatted as they are recorded. Each block of the results file
// (a constituent, the suspended solids, the solids in the bed) gathers its lines in a buffer that
// spills into an unnamed file in the results file's folder, so that a run holds a megabyte per
// block however many rows it records; the results file is then written from these texts.
class ResultsSpool {
public:
    ResultsSpool(const wxString& resultsPath, size_t blocks);
    ~ResultsSpool();
    ResultsSpool(const ResultsSpool&) = delete;
    ResultsSpool& operator=(const ResultsSpool&) = delete;

    // A line of `block`: the time, the values and, when given, `more` (a constituent's bed row).
    void AddRow(size_t block, double time, const NodeRow& values, const NodeRow* more);
    // Hands the text of `block` to `put` in order, in pieces; false when a spill or reading it
    // back failed (see Error).
    bool PassBlock(size_t block, const std::function<void(std::string_view)>& put);
    // The system's reason for the first failure, 0 when there was none.
    int Error() const { return error_; }

private:
    struct Block {
        std::unique_ptr<char[]> text;  // kSpillSize characters
        size_t used = 0;
        int file = -1;  // opened at the first spill
    };
    void PutValues(Block& block, const NodeRow& values);
    char* Room(Block& block, size_t characters);
    void Spill(Block& block);
    int OpenSpillFile();
    void Fail(int error);

    wxString folder_;
    std::vector<Block> blocks_;
    int error_ = 0;
};
