#pragma once

#include <set>
#include <string>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

// This build installed with `cmake --install --prefix /usr` and DESTDIR into a fresh folder, as
// the Debian package lays it out; beside it a home, a user data folder and a scratch folder of
// the test's own.
class Installation {
public:
    Installation();

    // A path below the installed prefix, e.g. Path("bin/rivomdl").
    std::string Path(const std::string& relative) const;
    std::string Home() const { return root_.file("home"); }
    std::string UserData() const { return root_.file("xdg-data"); }
    // An unrelated folder to run in.
    std::string Work() const { return root_.file("work"); }

    // Runs an installed program of bin/ in the scratch folder, without a display, with the home
    // and user data folder of the test.
    ProcessResult Run(const std::string& program, const std::vector<std::string>& args) const;

    // Every file below the prefix with its size and modification time: what a run must not change.
    std::set<std::string> Snapshot() const;

private:
    TempDir root_;
};
