#pragma once

// The progress window is a program of its own, so that a run without a display never loads the
// window system. Replaces this process with it, given the same arguments; returns only when it
// could not be started (the run then goes on in batch mode).
void StartWindowProgram(char** argv);

// A display is named in the environment (DISPLAY or WAYLAND_DISPLAY): whether it can be reached
// is for the window program to find out.
bool DisplayNamed();
