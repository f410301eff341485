// Writes the benchmark projects as real project files, so that anyone can run rivomdl on them.
#include <cstdio>
#include <wx/init.h>

#include "bench/BenchProject.h"
#include "data/ModelData.h"

int main(int argc, char** argv)
{
    wxInitializer wx;
    const wxString folder = argc > 1 ? wxString(argv[1]) : wxString(".");
    for (int segments : {50, 200, 1000})
        for (int constituents : {1, 3})
            for (bool rk4 : {false, true}) {
                BenchProjectShape shape{segments, constituents, rk4};
                const wxString path = folder + "/" + shape.Name() + ".st1";
                if (!MakeBenchProject(shape)->WriteProjectFile(path)) {
                    std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
                    return 1;
                }
                std::printf("%s\n", static_cast<const char*>(path.utf8_str()));
            }
    return 0;
}
