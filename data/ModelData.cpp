/*
 * Both constructors start Version equal to DataVersion; the second moves in an already-read
 * converter.
 */
#include "data/ModelData.h"

ModelData::ModelData(const wxString& dataVersion)
    : DataVersion(dataVersion), Version(dataVersion) {}

ModelData::ModelData(const wxString& dataVersion, UnitConverter converter)
    : DataVersion(dataVersion), Version(dataVersion), Converter(std::move(converter)) {}
