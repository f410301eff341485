#pragma once

// True when a window system can really be reached: a Wayland socket that exists, or an X server
// that accepts a connection. A DISPLAY left over from an ended session must lead to batch mode,
// not to a window system library that aborts the program.
bool DisplayAvailable();
