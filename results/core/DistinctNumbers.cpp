#include "results/core/DistinctNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kMostDecimals = 6;

std::string Written(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.')
            written.pop_back();
    }
    return written == "-0" ? "0" : written;
}

std::vector<std::string> AllWritten(const std::vector<double>& values, int decimals)
{
    std::vector<std::string> texts;
    for (const double value : values)
        texts.push_back(Written(value, decimals));
    return texts;
}

// Half the smallest distance between two distinct values; infinite for fewer than two.
double HalfSmallestGap(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    double gap = std::numeric_limits<double>::infinity();
    for (size_t k = 1; k < values.size(); ++k)
        if (values[k] > values[k - 1])
            gap = std::min(gap, values[k] - values[k - 1]);
    return gap / 2;
}

// Rounded by less than half the smallest gap, the texts keep the values' order and distinctness:
// none can be read as a neighbour, as 0.5, 1, 1.5 written "0", "1", "2" would be.
bool TellApart(const std::vector<double>& values, const std::vector<std::string>& texts)
{
    const double tolerance = HalfSmallestGap(values);
    for (size_t k = 0; k < values.size(); ++k)
        if (!(std::fabs(std::strtod(texts[k].c_str(), nullptr) - values[k]) < tolerance))
            return false;
    return true;
}

}  // namespace

std::vector<std::string> DistinctNumbers(const std::vector<double>& values)
{
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        std::vector<std::string> texts = AllWritten(values, decimals);
        if (TellApart(values, texts))
            return texts;
    }
    return AllWritten(values, kMostDecimals);
}
