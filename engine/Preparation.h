#pragma once

class ModelData;
struct Constituent;

// Converts a constituent's rates and initial values to model units, the initial bed
// concentration to mg per litre of bulk bed. Throws wxUnitsException.
void PrepareConstituent(ModelData& project, Constituent& constituent);
