#pragma once

// What "rivomdl --help" shows.
inline constexpr char kModelUsage[] = R"(Usage: rivomdl PROJECT.st1 [1]
       rivomdl --help | --version

Runs the Rivo stream model on one project file and writes the results beside it,
under the same name with the extension ".ac2". With a display a progress window
with a Cancel button is shown; without one (no DISPLAY and no WAYLAND_DISPLAY)
the run goes on in batch mode and reports on standard error.

Arguments:
  PROJECT.st1   the project file to run (a file named like an option: ./--help)
  1             exactly "1": negative constituent loadings pass validation
  --help        show this text and exit
  --version     show the version and exit

Exit status: 0 run completed, 255 run failed, 254 cancelled.

Files:
  PROJECT.ste       the messages of a failed run, beside the project, written
                    when the run ends (batch mode also shows them)
  model_error.ste   the messages of a start without a project file, in
                    $XDG_DATA_HOME/Rivo (~/.local/share/Rivo) when installed,
                    beside the program in a build folder
  matrix.txt        the last solved system, in the current folder
  halvconv.csv      the unit conversion table, from the current folder or else
                    from Rivo's data folder

Environment:
  RIVO_MATRIX_DUMP=0   leave matrix.txt out
  RIVO_PROJECT_NAME    the project's name in the progress window's title

See rivomdl(1).
)";
