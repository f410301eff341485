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
    // In floating point: a position of millions of days times 100 overflows an int.
    const double share = range_ > 0 ? std::clamp(100.0 * position_ / range_, 0.0, 100.0) : 0.0;
    const int percent = static_cast<int>(share);
    char shown[8];
    std::snprintf(shown, sizeof shown, "%3d%%  ", percent);
    std::string line = shown + text_;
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
