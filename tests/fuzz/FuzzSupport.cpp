/*
 * Sets up the shared fuzzing environment once per process. wxWidgets is initialised, logging is
 * discarded, and a fresh temporary scratch folder is created, seeded with the conversion table,
 * made the working folder and removed at exit. LLVMFuzzerInitialize runs before libFuzzer uses its
 * arguments and makes relative paths absolute against the starting folder, since the later chdir
 * would otherwise redirect them. An empty ScratchFolder marks setup as not yet done, so each later
 * StartFuzzing call returns at once. Require turns a failed check into an abort that libFuzzer
 * records as a crash.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>
#include <wx/init.h>
#include <wx/log.h>

namespace {

std::string& ScratchFolder()
{
    static std::string folder;
    return folder;
}

// Discards every message: readers report bad input through the log, which is expected here.
class SilentLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

}  // namespace

void StartFuzzing()
{
    // The folder is set only after mkdtemp succeeds, so a non-empty path means setup already ran.
    if (!ScratchFolder().empty())
        return;
    wxInitialize();
    wxLog::SetActiveTarget(new SilentLog);
    std::string pattern = (std::filesystem::temp_directory_path() / "rivo-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer it is given, hence the writable
    // pattern.data(); it returns nullptr on failure.
    const char* folder = mkdtemp(pattern.data());
    Require(folder != nullptr, "cannot create a scratch folder");
    ScratchFolder() = folder;
    std::filesystem::copy_file(RIVO_SOURCE_DIR "/resources/halvconv.csv", ScratchPath("halvconv.csv"));
    Require(chdir(folder) == 0, "cannot enter the scratch folder");
    std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
}

// The harnesses work in their scratch folder (a run writes matrix.txt into the working folder), so
// corpus folders, the dictionary and the place for crash files given relative to where libFuzzer
// was started are made absolute before it reads them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // These are static so that the argv pointers handed back to libFuzzer stay valid after this
    // function returns.
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    const std::filesystem::path started = std::filesystem::current_path();
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        // Index 0 is the program itself. Other arguments not starting with '-' are corpus folders
        // and are made absolute.
        if (i > 0 && !argument.empty() && argument[0] != '-')
            argument = (started / argument).string();
        for (const std::string flag : {"-dict=", "-artifact_prefix="}) {
            if (argument.rfind(flag, 0) == 0)
                argument = flag + (started / argument.substr(flag.size())).string();
        }
        artifactPrefix = artifactPrefix || argument.rfind("-artifact_prefix=", 0) == 0;
        arguments.push_back(argument);
    }
    // Without this prefix, crash files would go to the scratch folder, which is removed at exit.
    if (!artifactPrefix)
        arguments.push_back("-artifact_prefix=" + started.string() + "/");
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
    StartFuzzing();
    return 0;
}

std::string ScratchPath(const std::string& name)
{
    return ScratchFolder() + "/" + name;
}

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = ScratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    Require(out.good(), "cannot write the input file");
    return path;
}

void Require(bool ok, std::string_view what)
{
    if (ok)
        return;
    std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}
