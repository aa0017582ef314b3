#pragma once
// A progress bar for long work, with the rate and the time left, redrawn on
// one terminal line.

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

// The bar's line: "[#####---------------]  25.0%  148500/594000  4950/s  1:30 left".
// Before any work is done the rate and the time left are unknown: "-".
std::string ProgressLine(std::size_t done, std::size_t total, double elapsedSeconds);

// Whether standard error is a terminal: the bar is shown only there, so a
// redirected or piped run prints nothing for it.
bool StandardErrorIsTerminal();

class ProgressBar {
public:
    // shown: whether to draw at all.
    ProgressBar(std::ostream& out, std::size_t total, bool shown);
    void Update(std::size_t done);
    // Draws the last state and ends the line.
    void Finish(std::size_t done);

private:
    std::ostream& out_;
    std::size_t total_;
    bool shown_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
