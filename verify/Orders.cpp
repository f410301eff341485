/*
 * Errors of 4e-3 and then 1e-3 give an order of log2(4) = 2; n errors give n - 1 orders.
 */
#include "verify/Orders.h"

#include <cmath>

std::vector<double> ObservedOrders(const std::vector<double>& errors)
{
    std::vector<double> orders;
    for (size_t n = 1; n < errors.size(); ++n)
        orders.push_back(std::log2(errors[n - 1] / errors[n]));
    return orders;
}
