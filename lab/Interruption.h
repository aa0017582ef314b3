#pragma once
// Signals that end a process, during the lab's work: Ctrl+C (SIGINT),
// SIGTERM, a hang-up (SIGHUP), a quit (SIGQUIT) and every other signal whose
// default is to end the process and that can be caught. The signal handler
// only notes the signal; the work looks at the note and stops, so that its
// temporary files and folders are thrown away cleanly and the program ends
// with the shell's status for the signal, 128 + its number (130 for Ctrl+C).

#include <exception>

// While one exists, the watched signals are noted instead of ending the
// process; the handlers before it come back when it ends.
class InterruptionWatch {
public:
    InterruptionWatch();
    ~InterruptionWatch();
    InterruptionWatch(const InterruptionWatch&) = delete;
    InterruptionWatch& operator=(const InterruptionWatch&) = delete;
};

// Whether a watched signal has come. Safe to call from any thread.
bool InterruptionRequested();

// The work stopped for a signal.
class Interrupted : public std::exception {
public:
    explicit Interrupted(int signalNumber) : signalNumber_(signalNumber) {}
    const char* what() const noexcept override { return "interrupted"; }
    int ExitStatus() const;

private:
    int signalNumber_;
};

// Raises Interrupted when a watched signal has come.
void StopIfInterrupted();
