/*
 * Turns a list of grid errors into a gtest assertion. It passes only if ObservedOrders returns at
 * least one order and each one falls in the band.
 */
#include "tests/engine_analytic/Convergence.h"

#include <cmath>
#include <sstream>

::testing::AssertionResult OrdersWithin(const std::vector<double>& errors, double expected,
                                        double halfWidth)
{
    const std::vector<double> orders = ObservedOrders(errors);
    // An empty list of orders fails rather than passing vacuously.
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
