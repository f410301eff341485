// The benchmark program: every figure with its floor and the ratio. Run through bench/run.
//
//   rivo_bench [--segments 50,200,1000] [--repeats 5] [--model rivomdl --projects folder]
//              [engine] [balance] [dump] [results] [project] [model]
//
// Without section names it runs them all ("model" only when a program and folder are given).
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <wx/init.h>

#include "bench/BenchSections.h"

namespace {

// "50,200,1000" gives {50, 200, 1000}; std::stoi throws on a non-numeric item, and main's handler
// reports it.
std::vector<int> ParseList(const std::string& text)
{
    std::vector<int> values;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(std::stoi(item));
    return values;
}

}  // namespace

int main(int argc, char** argv)
{
    // The child path is checked before wxInitializer, since ReadResultsInChild sets up wx itself.
    if (argc == 3 && std::strcmp(argv[1], "--read-results-child") == 0)
        return ReadResultsInChild(argv[2]);
    wxInitializer wx;
    BenchOptions options;
    std::set<std::string> sections;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // An option given last with no value fails this test and falls through to the
            // unknown-option error.
            const bool hasValue = i + 1 < argc;
            if (arg == "--segments" && hasValue)
                options.segments = ParseList(argv[++i]);
            else if (arg == "--repeats" && hasValue)
                options.repeats = std::stoi(argv[++i]);
            else if (arg == "--model" && hasValue)
                options.modelProgram = argv[++i];
            else if (arg == "--projects" && hasValue)
                options.projectFolder = argv[++i];
            else if (arg.rfind("--", 0) == 0)
                throw std::invalid_argument("unknown option " + arg);
            else
                sections.insert(arg);
        }
        // No names means every section runs; an unknown name matches no section, so on its own it
        // runs nothing.
        const auto wanted = [&](const char* name) { return sections.empty() || sections.count(name) > 0; };
        if (wanted("engine"))
            RunEngineBench(options);
        if (wanted("balance"))
            RunBalanceBench(options);
        if (wanted("dump"))
            RunMatrixDumpBench(options);
        if (wanted("results"))
            RunResultsFileBench(options);
        if (wanted("project"))
            RunProjectFileBench(options);
        if (wanted("export"))
            RunExportBench(options);
        // The model section also needs both a program and a project folder, even when it is named.
        if (wanted("model") && !options.modelProgram.empty() && !options.projectFolder.empty())
            RunModelProgramBench(options);
    } catch (const std::exception& e) {
        // Any exception from parsing or from a section ends the run with status 1.
        std::fprintf(stderr, "rivo_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
