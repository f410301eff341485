#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "verify/Orders.h"


// Success when every observed order lies within expected +- halfWidth; the message lists the
// errors and orders either way.
::testing::AssertionResult OrdersWithin(const std::vector<double>& errors, double expected,
                                        double halfWidth);
