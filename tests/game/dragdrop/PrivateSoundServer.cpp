/*
 * Runs PulseAudio as a child process in the private temporary directory, with a null sink and an
 * anonymous Unix socket, and records that sink's monitor through parec into a growing vector of
 * 16-bit samples. Start must succeed before StartRecording, since the recorder connects to
 * Address(), the socket Start told the server to create. Collect moves whole samples from the
 * recorder's output into samples_, keeping a trailing odd byte in pending_ for the next call.
 * Every child gets EndWithParent. Stop, also run by the destructor, ends the recorder before the
 * server. Failures return false and leave their reason in error_ through Fail.
 */
#include "game/dragdrop/PrivateSoundServer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>

namespace {

constexpr int StartTimeoutMs = 5000;
// Terminate and kill each get this long, so a child that ignores both costs at most twice this.
constexpr int StopTimeoutMs = 3000;
constexpr const char* SinkName = "quelvara_test";
// Kept as text because it only feeds parec's --rate option; RealSoundTest counts a tenth of a
// second as 4410 samples at this rate.
constexpr const char* RecordRate = "44100";

// The children end when the test process does, even when it crashes: no
// server is left running.
void EndWithParent()
{
    // Runs in the child between fork and exec: the kernel sends it SIGKILL when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void StopProcess(QProcess& process)
{
    // Lets Stop run twice, as the destructor does after an explicit Stop, and skips processes
    // never started.
    if (process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first so the child can end on its own; SIGKILL only when it has not finished within
    // StopTimeoutMs.
    process.terminate();
    if (!process.waitForFinished(StopTimeoutMs)) {
        process.kill();
        process.waitForFinished(StopTimeoutMs);
    }
}

} // namespace

PrivateSoundServer::~PrivateSoundServer()
{
    Stop();
}

// Each failure path stores its reason and returns false in one statement; error_ keeps only the
// latest reason.
bool PrivateSoundServer::Fail(const std::string& why)
{
    error_ = why;
    return false;
}

std::string PrivateSoundServer::Address() const
{
    // The same path Start passes to module-native-protocol-unix as socket=, with the unix: prefix
    // clients expect.
    return "unix:" + (runtimeDir_.path() + "/native").toStdString();
}

bool PrivateSoundServer::Start()
{
    if (!runtimeDir_.isValid())
        return Fail("no temporary directory for the sound server");
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty())
        return Fail("pulseaudio is not installed (Debian package pulseaudio; scripts/install-deps.sh)");
    const QString socket = runtimeDir_.path() + "/native";

    // Everything the server keeps (runtime files, cookie, state) stays in
    // the private directory; clients need no cookie.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    environment.insert("HOME", runtimeDir_.path());
    // Keeps any PULSE_SERVER from the caller's environment out of the server's own environment.
    environment.remove("PULSE_SERVER");
    server_.setProcessEnvironment(environment);
    // Merged so that readAll in the failure messages below returns the server's stderr log.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setChildProcessModifier(EndWithParent);
    // -n skips the default startup script, so only the two --load modules exist: the null sink the
    // recorder taps and the socket with anonymous access, which is why clients need no cookie.
    server_.start(program, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                            "--system=no", "--realtime=no", "--high-priority=no", "--log-target=stderr",
                            QString("--load=module-null-sink sink_name=%1").arg(SinkName),
                            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    // Started only means exec succeeded; the socket may not be accepting yet, hence the loop
    // below.
    if (!server_.waitForStarted(StartTimeoutMs))
        return Fail("pulseaudio did not start: " + server_.errorString().toStdString());

    // Ready once a client gets an answer through the socket.
    const QString pactl = QStandardPaths::findExecutable("pactl");
    if (pactl.isEmpty())
        return Fail("pactl is not installed (Debian package pulseaudio-utils)");
    QElapsedTimer timer;
    timer.start();
    while (true) {
        if (server_.state() == QProcess::NotRunning)
            return Fail("pulseaudio ended at once: " + server_.readAll().toStdString());
        // The socket file can exist before the server answers on it, so only a pactl info that
        // exits with 0 counts as ready.
        if (QFileInfo::exists(socket)) {
            QProcess probe;
            probe.setChildProcessModifier(EndWithParent);
            probe.start(pactl, {"--server=" + QString::fromStdString(Address()), "info"});
            if (probe.waitForFinished(StartTimeoutMs) && probe.exitStatus() == QProcess::NormalExit
                && probe.exitCode() == 0)
                return true;
            // Kills a probe still hanging after its wait; on one that has already finished this
            // does nothing.
            probe.kill();
            probe.waitForFinished(StopTimeoutMs);
        }
        // Checked after a probe, so a slow probe can stretch the whole wait to about twice
        // StartTimeoutMs.
        if (timer.elapsed() > StartTimeoutMs)
            return Fail("pulseaudio does not answer on " + socket.toStdString() + ": "
                        + server_.readAll().toStdString());
        QThread::msleep(50);
    }
}

bool PrivateSoundServer::StartRecording()
{
    const QString parec = QStandardPaths::findExecutable("parec");
    if (parec.isEmpty())
        return Fail("parec is not installed (Debian package pulseaudio-utils)");
    recorder_.setChildProcessModifier(EndWithParent);
    // s16le mono gives 2 bytes per sample, the layout Collect reads as std::int16_t; 44100 samples
    // a second is 88200 bytes.
    recorder_.start(parec, {"--server=" + QString::fromStdString(Address()),
                            QString("--device=%1.monitor").arg(SinkName), "--raw", "--format=s16le",
                            "--channels=1", QString("--rate=%1").arg(RecordRate), "--latency-msec=20"});
    if (!recorder_.waitForStarted(StartTimeoutMs))
        return Fail("parec did not start: " + recorder_.errorString().toStdString());
    // The monitor sends silence while nothing plays: the first samples show
    // that the recording runs.
    QElapsedTimer timer;
    timer.start();
    while (samples_.empty()) {
        if (recorder_.state() == QProcess::NotRunning)
            return Fail("parec ended: " + recorder_.readAllStandardError().toStdString());
        if (timer.elapsed() > StartTimeoutMs)
            return Fail("no samples from the recorder within the time allowed");
        // Waits at most 100 ms for output, then Collect takes whatever arrived; fewer than two
        // bytes leave samples_ empty and the loop goes on.
        recorder_.waitForReadyRead(100);
        Collect();
    }
    return true;
}

void PrivateSoundServer::Collect()
{
    pending_ += recorder_.readAllStandardOutput();
    // Only whole samples are moved: with 5 bytes pending, whole is 2, 4 bytes are copied and 1
    // stays for the next call.
    const qsizetype whole = pending_.size() / qsizetype(sizeof(std::int16_t));
    if (whole == 0)
        return;
    const std::size_t first = samples_.size();
    samples_.resize(first + std::size_t(whole));
    std::memcpy(samples_.data() + first, pending_.constData(), std::size_t(whole) * sizeof(std::int16_t));
    pending_.remove(0, whole * qsizetype(sizeof(std::int16_t)));
}

int PrivateSoundServer::PeakSince(std::size_t first) const
{
    int peak = 0;
    for (std::size_t i = first; i < samples_.size(); ++i)
        peak = std::max(peak, std::abs(int(samples_[i])));
    return peak;
}

void PrivateSoundServer::Stop()
{
    // The recorder is a client of the server, so it is stopped while the server still runs.
    StopProcess(recorder_);
    StopProcess(server_);
}
