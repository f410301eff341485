#pragma once

#include <wx/string.h>

class FrameworkLink;
class ModelData;

// The framework's windowless run ("/run") after the import: validate the project, write it as
// base path + ".st1", run the model program on it, read its results, hand them to the framework
// (output base + ".wcf", ".scf", ".wff") and keep them as base path + "_" + scenario tag + ".ac2",
// leaving "Data exists..." in base path + ".ac2". Every problem goes to the error log; true when
// the results were handed back.
bool RunFrameworkModel(FrameworkLink& link, ModelData& project, const wxString& programFolder);

// Starts the model program of `programFolder` on the project with negative loadings allowed and
// waits for it, in `runFolder`. Every path travels as one argument. Returns the exit status.
int StartModelProgram(const wxString& programFolder, const wxString& runFolder,
                      const wxString& projectPath);
