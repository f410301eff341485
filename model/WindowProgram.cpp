#include "model/WindowProgram.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/ProgramFolder.h"

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool DisplayNamed()
{
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

void StartWindowProgram(char** argv)
{
    // Beside this program where it was built, in the installation's libexec folder otherwise.
    const std::string folder = ProgramFolder().utf8_string();
    for (const std::string& path : {folder + "/rivomdl-window", folder + "/../libexec/rivomdl-window"})
        execv(path.c_str(), argv);
}
