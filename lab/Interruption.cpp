#include "lab/Interruption.h"

#include <atomic>
#include <csignal>
#include <utility>
#include <vector>

namespace {

// The number of the signal that came, 0 while none has. A lock-free atomic
// may be written from a signal handler.
std::atomic<int> receivedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int ShellSignalStatusBase = 128;

// The signals whose default action ends the process and that a process may
// catch. The ones a fault raises (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGTRAP, SIGSYS) are left alone: after them the work cannot go on to a
// clean end. SIGXFSZ is ignored for the whole run (see main), so a file grown
// too large is a write error the commands report.
std::vector<int> WatchedSignals()
{
    std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,
                                SIGUSR2, SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGSTKFLT, SIGPWR};
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime)
        signals.push_back(realTime);
    return signals;
}

std::vector<std::pair<int, struct sigaction>> previousActions;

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
    for (const int signalNumber : WatchedSignals()) {
        struct sigaction previous {};
        sigaction(signalNumber, &action, &previous);
        previousActions.emplace_back(signalNumber, previous);
    }
}

InterruptionWatch::~InterruptionWatch()
{
    for (const auto& [signalNumber, previous] : previousActions)
        sigaction(signalNumber, &previous, nullptr);
    previousActions.clear();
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
