/*
 * Opens the per-user settings store and reads and writes the run options and the default solids
 * balance type under fixed keys.
 */
#include "editor/Settings.h"

#include <wx/config.h>

std::unique_ptr<wxConfigBase> OpenSettings()
{
    auto settings = std::make_unique<wxConfig>(kAppName, wxEmptyString);
    // File paths are stored as they are; "$" or "%" in a folder name is no variable.
    settings->SetExpandEnvVars(false);
    return settings;
}

ExecutionOptions ReadExecutionOptions(wxConfigBase& settings)
{
    ExecutionOptions options;
    options.SaveOnRun = settings.ReadBool("SaveOnRun", false);
    options.TempOnRun = settings.ReadBool("TempOnRun", false);
    options.PromptOnRun = settings.ReadBool("PromptOnRun", true);
    // Stored values that are all false would leave no choice, so asking is forced. If several are
    // true, they are kept as read.
    if (!options.SaveOnRun && !options.TempOnRun && !options.PromptOnRun)
        options.PromptOnRun = true;
    return options;
}

void WriteExecutionOptions(wxConfigBase& settings, const ExecutionOptions& options)
{
    settings.Write("SaveOnRun", options.SaveOnRun);
    settings.Write("TempOnRun", options.TempOnRun);
    settings.Write("PromptOnRun", options.PromptOnRun);
}

int ReadDefaultSolidsBalanceType(wxConfigBase& settings)
{
    return static_cast<int>(settings.ReadLong("SolidsBalanceType", 0));
}
