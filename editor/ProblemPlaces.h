#pragma once

#include <optional>

class ModelData;
struct ValidationProblem;

// Where the user puts a validation problem right: the page of the model book, the control on it
// (a window identifier, or kPageGrid for the page's data grid) and the entry the page must show
// first (a constituent, a usage location or a loading series; -1 for none).
struct ProblemPlace {
    int Page = 0;
    int Control = 0;
    int Constituent = -1;
    int Location = -1;
    int Series = -1;
};

inline constexpr int kPageGrid = -1;

// The place of a problem in the project it was found in; nothing for a problem no field holds.
std::optional<ProblemPlace> PlaceOfProblem(const ValidationProblem& problem, const ModelData& project);
