#pragma once

#include <vector>

#include <gtest/gtest.h>

// log2(e_h / e_{h/2}) for each pair of successive errors on grids refined by halving.
std::vector<double> ObservedOrders(const std::vector<double>& errors);

// Success when every observed order lies within expected +- halfWidth; the message lists the
// errors and orders either way.
::testing::AssertionResult OrdersWithin(const std::vector<double>& errors, double expected,
                                        double halfWidth);
