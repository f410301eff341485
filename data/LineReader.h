#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

// Hands out the lines of an open file one at a time, without their line ends (LF or CR LF).
// The file is read in large pieces, so neither the whole file nor a copy of each line is held.
class LineReader {
public:
    explicit LineReader(std::FILE* file);

    // The next line, valid until the following call; false at the end of the file.
    // Throws std::runtime_error when the file cannot be read.
    bool Next(std::string_view& line);
    // How many lines Next has handed out.
    int LinesRead() const { return linesRead_; }

private:
    void ReadMore();

    std::FILE* file_;
    std::vector<char> buffer_;
    size_t begin_ = 0;  // start of the unread text in buffer_
    size_t end_ = 0;    // end of the text in buffer_
    bool endOfFile_ = false;
    int linesRead_ = 0;
};

// The number of lines in the file (a last line without a line end counts); leaves the file at
// its start. Throws like LineReader::Next.
int CountLines(std::FILE* file);
