/*
 * Builds the one-line progress text and redraws it in place. ProgressLine turns counts and elapsed
 * seconds into a bar, a percentage, a rate and an estimate of the time left. ProgressBar remembers
 * the total and the moment it was made, and each Update rewrites the line after a carriage return,
 * leaving Finish to end it.
 */
#include "lab/Progress.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr int BarWidth = 24;
constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;

std::string DurationText(double seconds)
{
    // Rounded to whole seconds: 90.4 gives 1:30, and 5400 gives 1:30:00.
    const long whole = long(seconds + 0.5);
    const long hours = whole / (SecondsPerMinute * MinutesPerHour);
    const long minutes = whole / SecondsPerMinute % MinutesPerHour;
    const long rest = whole % SecondsPerMinute;
    char text[32];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", hours, minutes, rest);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", minutes, rest);
    return text;
}

} // namespace

std::string ProgressLine(std::size_t done, std::size_t total, double elapsedSeconds)
{
    const double share = total == 0 ? 1.0 : double(done) / double(total);
    // Truncated, so 25% of 24 fills 6 cells; a zero total counts as done, which gives a full bar.
    const int filled = int(share * BarWidth);
    std::string line = "[" + std::string(filled, '#') + std::string(BarWidth - filled, '-') + "]";
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " %5.1f%%  %zu/%zu", 100 * share, done, total);
    line += numbers;
    // With nothing done or no time passed, the rate would be zero or infinite.
    if (done == 0 || elapsedSeconds <= 0)
        return line + "  -/s  - left";
    const double rate = done / elapsedSeconds;
    std::snprintf(numbers, sizeof numbers, "  %.0f/s  ", rate);
    return line + numbers + DurationText((total - done) / rate) + " left";
}

bool StandardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

ProgressBar::ProgressBar(std::ostream& out, std::size_t total, bool shown) : out_(out), total_(total), shown_(shown) {}

void ProgressBar::Update(std::size_t done)
{
    if (!shown_)
        return;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    // "\x1b[K" clears what a longer earlier line left.
    out_ << '\r' << ProgressLine(done, total_, elapsed.count()) << "\x1b[K" << std::flush;
}

void ProgressBar::Finish(std::size_t done)
{
    Update(done);
    if (shown_)
        out_ << '\n' << std::flush;
}
