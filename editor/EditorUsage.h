#pragma once

// What "rivoui --help" shows.
inline constexpr char kEditorUsage[] = R"(Usage: rivoui [PROJECT.st1 | RESULTS.ac2]
       rivoui --help | --version

Opens the Rivo editor: build and save stream projects, run the model rivomdl on
them and view the results. Given a project file, opens it; given a results file,
opens its project (same name, ".st1") and shows the results. One editor runs per
user and installation: starting it again hands the file to the running editor.

Arguments:
  PROJECT.st1   a project file to open (a file named like an option: ./--help)
  RESULTS.ac2   a results file whose project and results to open
  --help        show this text and exit
  --version     show the version and exit

An outside assessment framework starts rivoui with six or more arguments, the
first a mode word such as /run or /vwr; see rivoui(1).

Files:
  ~/.Rivo                  the settings
  $XDG_DATA_HOME/Rivo      run files and model_error.ste of an installed Rivo
                           (default ~/.local/share/Rivo)

See rivoui(1).
)";
