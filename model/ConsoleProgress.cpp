#include "model/ConsoleProgress.h"

#include <algorithm>
#include <unistd.h>

#include "model/ModelNotice.h"

namespace {

// A terminal gets at most ten updates a second, however fast the time steps go.
constexpr auto kRefresh = std::chrono::milliseconds(100);

}  // namespace

ConsoleProgress::ConsoleProgress(std::FILE* stream)
    : stream_(stream), enabled_(isatty(fileno(stream)) == 1)
{
}

void ConsoleProgress::Update(const wxModelNotice& notice)
{
    if (!enabled_)
        return;
    if (notice.Position() != -1)
        position_ = notice.Position();
    if (notice.Value() != -1)
        range_ = notice.Value();
    if (notice.Text().empty())
        return;
    // "Time step = ...|Simulation time = ..." reads better with the simulated time first.
    const auto [first, second] = SplitProgressText(notice.Text());
    const wxString text = second.empty() ? first : second + ", " + first;
    text_ = text.utf8_string();

    const auto now = std::chrono::steady_clock::now();
    if (now - lastWrite_ < kRefresh)
        return;
    lastWrite_ = now;
    Write();
}

void ConsoleProgress::Write()
{
    const int percent = range_ > 0 ? std::clamp(position_ * 100 / range_, 0, 100) : 0;
    char share[8];
    std::snprintf(share, sizeof share, "%3d%%  ", percent);
    std::string line = share + text_;
    const size_t length = line.size();
    // Blank out what is left of a longer previous line.
    line.append(shownLength_ > length ? shownLength_ - length : 0, ' ');
    std::fprintf(stream_, "\r%s", line.c_str());
    std::fflush(stream_);
    shownLength_ = length;
}

void ConsoleProgress::Finish()
{
    if (!enabled_ || shownLength_ == 0)
        return;
    Write();
    std::fputc('\n', stream_);
    std::fflush(stream_);
    shownLength_ = 0;
}
