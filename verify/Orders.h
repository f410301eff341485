#pragma once

#include <vector>

// log2(e_h / e_{h/2}) for each pair of successive errors on grids refined by halving.
std::vector<double> ObservedOrders(const std::vector<double>& errors);
