// Writes the benchmark projects as real project files, so that anyone can run rivomdl on them.
//   generate_bench_projects [folder]   (default: the current folder; created when missing)
#include <cstdio>
#include <wx/filename.h>
#include <wx/init.h>

#include "bench/BenchProject.h"
#include "data/ModelData.h"

int main(int argc, char** argv)
{
    wxInitializer wx;
    // Defaults to the current folder when no argument is given.
    const wxString folder = argc > 1 ? wxString::FromUTF8(argv[1]) : wxString(".");
    // Creates missing parent folders too; argv[1] is used only here, where a folder was named,
    // because "." always exists.
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // 3 segment counts × 2 constituent counts × 2 integrators make 12 projects, each named by
    // shape.Name(); with the peer project that is 13 files.
    for (int segments : {50, 200, 1000})
        for (int constituents : {1, 3})
            for (bool rk4 : {false, true}) {
                BenchProjectShape shape{segments, constituents, rk4};
                const wxString path = folder + "/" + shape.Name() + ".st1";
                if (!MakeBenchProject(shape)->WriteProjectFile(path)) {
                    std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
                    return 1;
                }
                // Each written path is printed on its own line.
                std::printf("%s\n", static_cast<const char*>(path.utf8_str()));
            }
    const wxString peer = folder + "/bench-peer.st1";
    if (!MakePeerProject()->WriteProjectFile(peer)) {
        std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(peer.utf8_str()));
        return 1;
    }
    std::printf("%s\n", static_cast<const char*>(peer.utf8_str()));
    return 0;
}
