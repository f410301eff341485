#pragma once

// What every harness shares: wxWidgets started once, the error log silenced, and a private
// scratch folder (the working folder) where inputs become files for the readers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Starts wxWidgets, silences the log, makes a scratch folder the working folder and copies the
// shipped conversion table into it. Idempotent.
void StartFuzzing();

// Writes the input to `name` in the scratch folder and returns the file's path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);
std::string ScratchPath(const std::string& name);

// Ends the program with a message when `ok` is false, as a finding for libFuzzer.
void Require(bool ok, std::string_view what);
