#include "lab/Interruption.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace {

// The number of the signal that came, 0 while none has. A lock-free atomic
// may be written from a signal handler.
std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int WatchedSignals[] = {SIGINT, SIGTERM};
constexpr int ShellSignalStatusBase = 128;

struct sigaction previousActions[std::size(WatchedSignals)];

extern "C" void NoteSignal(int signalNumber)
{
    receivedSignal.store(signalNumber, std::memory_order_relaxed);
}

} // namespace

InterruptionWatch::InterruptionWatch()
{
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(WatchedSignals); ++i)
        sigaction(WatchedSignals[i], &action, &previousActions[i]);
}

InterruptionWatch::~InterruptionWatch()
{
    for (std::size_t i = 0; i < std::size(WatchedSignals); ++i)
        sigaction(WatchedSignals[i], &previousActions[i], nullptr);
}

bool InterruptionRequested()
{
    return receivedSignal.load(std::memory_order_relaxed) != 0;
}

int Interrupted::ExitStatus() const
{
    return ShellSignalStatusBase + signalNumber_;
}

void StopIfInterrupted()
{
    if (const int signalNumber = receivedSignal.load(std::memory_order_relaxed))
        throw Interrupted(signalNumber);
}
