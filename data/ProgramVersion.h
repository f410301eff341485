#pragma once

// The version of Rivo, made at build time from the project's version in the top CMakeLists.txt:
// the About window and --version of every program show this one.
extern const char* const kProgramVersion;
