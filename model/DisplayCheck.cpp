#include "model/DisplayCheck.h"

#include <X11/Xlib.h>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool WaylandAvailable()
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return false;
    std::filesystem::path socket(name);
    if (socket.is_relative()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        socket = std::filesystem::path(runtime) / socket;
    }
    std::error_code ignored;
    return std::filesystem::exists(socket, ignored);
}

bool X11Available()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return false;
    // The connection is tried in a child process: Xlib state left in this process, even after
    // closing the connection, makes the toolkit fail now and then when it shuts down.
    const pid_t child = fork();
    if (child == 0) {
        // A busy X server may refuse one connection now and then; a display that is really
        // gone refuses every one.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (XOpenDisplay(name))
                _exit(0);
            usleep(200 * 1000);
        }
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DisplayAvailable()
{
    return WaylandAvailable() || X11Available();
}
