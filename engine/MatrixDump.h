#pragma once

#include <string>
#include <vector>

#include "engine/Transport.h"

// Appends value in the form of "%f" (six decimals, no exponent) to `out`.
void AppendFixed6(std::string& out, double value);

// Fills `out` with the text of matrix.txt for `system`: one line per row, the dense row of
// coefficients followed by the right-hand side, each line ending in CR LF.
void FormatMatrix(const TridiagonalSystem& system, std::string& out);

// False when the environment variable RIVO_MATRIX_DUMP is "0": a batch run may leave the record
// out, since at every step it writes a file that grows with the square of the segments.
bool MatrixDumpWanted();

// Writes each constituent system to "matrix.txt" in the current folder before it is solved, as a
// record of the last solve. It is written at every step: the file, kept open for the run, is
// overwritten in place with one write at its start (replacing a file by truncation costs the
// file system far more than the write), and while the numbers keep their widths only they are
// rewritten in the kept text, so the columns of zeros that make up most of it are not built again.
class MatrixDump {
public:
    explicit MatrixDump(std::string path = "matrix.txt") : path_(std::move(path)) {}
    ~MatrixDump();
    MatrixDump(const MatrixDump&) = delete;
    MatrixDump& operator=(const MatrixDump&) = delete;

    // A failed write is logged once per run at error level; the run goes on without the file.
    void Write(const TridiagonalSystem& system);

    // Where the numbers of one row lie in the text: the coefficients, then the right-hand side.
    struct RowPlace {
        size_t coefficients, coefficientsLength;
        size_t rhs, rhsLength;
    };

private:
    bool UpdateText(const TridiagonalSystem& system);
    bool Open();
    bool WriteText();

    std::string path_;
    std::string text_;
    std::vector<RowPlace> places_;
    int file_ = -1;
    size_t fileSize_ = 0;
    bool failureLogged_ = false;
};
