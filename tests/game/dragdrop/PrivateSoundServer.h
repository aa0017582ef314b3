#pragma once
// A sound server of the test's own: PulseAudio with a null output, in a
// private runtime directory, and a recorder on that output's monitor, so a
// test can hear what the program plays without a sound card and without the
// desktop's own server. Both processes end with this object, and with the
// test process should it die first.

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts the server and waits (a few seconds at most) until it answers.
    // On failure returns false and says why in Error().
    bool Start();

    // What PULSE_SERVER must hold for a client to play into this server.
    std::string Address() const;

    // Starts recording the null output as 16-bit mono samples and waits until
    // samples flow. False, with Error(), when it does not.
    bool StartRecording();

    // Takes in what the recorder has sent so far.
    void Collect();
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    // The loudest sample from the given one on, as a magnitude.
    int PeakSince(std::size_t first) const;

    // Stops the recorder and the server, each waited for a short time and
    // killed when it does not end.
    void Stop();

    const std::string& Error() const { return error_; }

private:
    bool Fail(const std::string& why);

    QTemporaryDir runtimeDir_;
    QProcess server_;
    QProcess recorder_;
    std::vector<std::int16_t> samples_;
    QByteArray pending_;
    std::string error_;
};
