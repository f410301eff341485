#pragma once

class ModelData;
class wxConfigBase;

// Replaces every numerical setting of the project that is -1 (the default applies) by the value
// in `store`, or by the built-in default when the store has none. A null store means the user's
// "Rivo" settings store, opened for the resolution and released at once.
void ResolveNumericalSettings(ModelData& project, wxConfigBase* store);
