#pragma once
// Ctrl+C (SIGINT) and SIGTERM during long work. The signal handler only
// notes the signal; the work looks at the note and stops, so that its output
// files are thrown away cleanly and the program ends with the shell's status
// for the signal, 128 + its number (130 for Ctrl+C).

#include <exception>

// While one exists, SIGINT and SIGTERM are noted instead of ending the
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
