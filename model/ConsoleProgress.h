#pragma once

#include <chrono>
#include <cstdio>
#include <string>

class wxModelNotice;

// Progress of a batch run as one line on standard error that rewrites itself: the share of the
// simulated time done, then the status texts of the run ("Simulation time = ...", "Time step =
// ..."). Only a terminal gets it; a log file or a pipe stays free of it.
class ConsoleProgress {
public:
    explicit ConsoleProgress(std::FILE* stream);

    void Update(const wxModelNotice& notice);
    // Ends the line, so that what follows starts on a line of its own.
    void Finish();

private:
    void Write();

    std::FILE* stream_;
    bool enabled_;
    int position_ = 0;
    int range_ = 0;
    std::string text_;
    size_t shownLength_ = 0;
    std::chrono::steady_clock::time_point lastWrite_{};
};
