#include "tests/engine_analytic/Convergence.h"

#include <cmath>
#include <sstream>

std::vector<double> ObservedOrders(const std::vector<double>& errors)
{
    std::vector<double> orders;
    for (size_t n = 1; n < errors.size(); ++n)
        orders.push_back(std::log2(errors[n - 1] / errors[n]));
    return orders;
}

::testing::AssertionResult OrdersWithin(const std::vector<double>& errors, double expected,
                                        double halfWidth)
{
    const std::vector<double> orders = ObservedOrders(errors);
    bool inBand = !orders.empty();
    std::ostringstream text;
    text << "errors";
    for (double e : errors)
        text << ' ' << e;
    text << "; observed orders";
    for (double p : orders) {
        text << ' ' << p;
        inBand = inBand && std::abs(p - expected) <= halfWidth;  // NaN fails too
    }
    text << "; expected " << expected << " +- " << halfWidth;
    return (inBand ? ::testing::AssertionSuccess() : ::testing::AssertionFailure()) << text.str();
}
