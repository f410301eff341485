#pragma once

#include <string>
#include <vector>

// The values written with as few decimals as tell them apart, trailing zeros dropped: each text
// lies nearer its value than half the way to the next. {10.0083, 20.0083} reads "10", "20";
// {10.008, 10.0083} reads "10.008", "10.0083"; {0.5, 1, 1.5} reads "0.5", "1", "1.5". Values that
// differ only beyond six decimals keep six; a value alone gets none.
std::vector<std::string> DistinctNumbers(const std::vector<double>& values);
