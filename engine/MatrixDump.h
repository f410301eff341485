#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Transport.h"

// Appends value in the form of "%f" (six decimals, no exponent) to `out`.
void AppendFixed6(std::string& out, double value);

// Fills `out` with the text of matrix.txt for `system`: one line per row, the dense row of
// coefficients followed by the right-hand side, each line ending in CR LF.
void FormatMatrix(const TridiagonalSystem& system, std::string& out);

// Writes each constituent system to "matrix.txt" in the current folder before it is solved, as a
// record of the last solve. It is written at every step: the text is built in one reused buffer
// and the file, kept open for the run, is overwritten in place with one write (replacing a file
// by truncation costs the file system far more than the write).
class MatrixDump {
public:
    explicit MatrixDump(std::string path = "matrix.txt") : path_(std::move(path)), filePath_(path_) {}
    ~MatrixDump();
    MatrixDump(const MatrixDump&) = delete;
    MatrixDump& operator=(const MatrixDump&) = delete;

    // A failed write is logged once per run at error level; the run goes on without the file.
    void Write(const TridiagonalSystem& system);

private:
    bool Open();
    bool WriteText();

    std::string path_;
    std::filesystem::path filePath_;
    std::string text_;
    std::FILE* file_ = nullptr;
    size_t fileSize_ = 0;
    bool failureLogged_ = false;
};
