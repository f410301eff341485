#include "data/ModelData.h"

ModelData::ModelData(const wxString& dataVersion)
    : DataVersion(dataVersion), Version(dataVersion) {}
