// rivoverify: the engine against closed-form answers, with the tolerances of the test suite.
//
//   rivoverify [--out FOLDER]
//
// Prints one line per case and "N passed, M failed"; with --out also writes FOLDER/report.md and a
// figure per case. Exit status 0 when every case passed, 1 when one failed, 2 on a usage or
// writing problem.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <wx/init.h>

#include "verify/Report.h"
#include "verify/VerificationCases.h"

int main(int argc, char** argv)
{
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            folder = argv[++i];
        } else {
            std::fprintf(stderr, "usage: rivoverify [--out FOLDER]\n");
            return 2;
        }
    }
    wxInitializer wx;
    // The cases need no record of their systems.
    setenv("RIVO_MATRIX_DUMP", "0", 1);
    const std::vector<VerificationCase> cases = RunVerificationCases();
    PrintVerificationTable(cases, stdout);
    if (!folder.empty()) {
        std::string error;
        if (!WriteVerificationReport(cases, folder, error)) {
            std::fprintf(stderr, "rivoverify: %s\n", error.c_str());
            return 2;
        }
        std::printf("report written to %s/report.md\n", folder.c_str());
    }
    for (const VerificationCase& c : cases)
        if (!c.passed)
            return 1;
    return 0;
}
