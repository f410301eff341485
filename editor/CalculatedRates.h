#pragma once

#include <optional>

class ModelData;
struct Constituent;

// The volatilization rate and the water-bed mass transfer velocity the model will compute for
// a constituent at the start of a run, from the engine's own relations, in the constituent's
// units of these rates. Empty when the project's inputs give no finite value yet (no flow, no
// depth, a unit that cannot be converted).
struct CalculatedRates {
    std::optional<double> Volatilization;
    std::optional<double> MassTransfer;
};

CalculatedRates CalculateRates(ModelData& project, const Constituent& constituent);
