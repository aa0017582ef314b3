// The drop sounds played for real: the program's own sound path (libcanberra
// through PulseAudio) into a private sound server with a null output, whose
// monitor is recorded and measured. The server belongs to this test program
// alone and ends with it.

#include "game/dragdrop/DragDropFixture.h"
#include "game/dragdrop/PrivateSoundServer.h"
#include "support/ImageSetCopy.h"

#include <QElapsedTimer>

#include <cstdlib>
#include <memory>

namespace {

constexpr int RecordRate = 44100;
// Loud enough to be a sound, far above the null output's exact silence:
// about -30 dB of full scale.
constexpr int AudibleLevel = 1000;
constexpr int WaitForSoundMs = 5000;
// How long a missing sound is listened for.
constexpr int ListenMs = 1000;

class RealSound : public ProgramTest {
public:
    static void SetUpTestSuite()
    {
        server = std::make_unique<PrivateSoundServer>();
        if (!server->Start() || !server->StartRecording()) {
            startError = server->Error();
            return;
        }
        // The program's sounds go to this server from the first one on.
        setenv("PULSE_SERVER", server->Address().c_str(), 1);
    }

    static void TearDownTestSuite()
    {
        server.reset();
        unsetenv("PULSE_SERVER");
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(startError.empty()) << "no private sound server: " << startError;
        // Sounds are played, not recorded, in this program.
        ASSERT_EQ(SetSoundPlayer(nullptr), nullptr);
        ASSERT_TRUE(WaitForQuiet()) << "the output does not fall silent";
    }

    // Records for up to the given time, until the condition on the samples
    // since `from` holds.
    bool RecordUntil(std::size_t from, int milliseconds, bool (*condition)(int peak))
    {
        QElapsedTimer timer;
        timer.start();
        do {
            gui::Pump(20);
            server->Collect();
            if (condition(server->PeakSince(from)))
                return true;
        } while (timer.elapsed() < milliseconds);
        return false;
    }

    // A sound of an earlier test may still be playing: waits until the last
    // tenth of a second was silent.
    bool WaitForQuiet()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < WaitForSoundMs) {
            gui::Pump(50);
            server->Collect();
            const std::size_t count = server->Samples().size();
            const std::size_t tenth = RecordRate / 10;
            if (count >= tenth && server->PeakSince(count - tenth) < AudibleLevel)
                return true;
        }
        return false;
    }

    static std::unique_ptr<PrivateSoundServer> server;
    static std::string startError;
};

std::unique_ptr<PrivateSoundServer> RealSound::server;
std::string RealSound::startError;

QPoint CellCentre(int cell)
{
    const TPoint corner = CellCorner(cell);
    return {corner.X + CellWidth / 2, corner.Y + CellHeight / 2};
}

TEST_F(RealSound, ARightDropPlaysTheShippedChime)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(TheGame().SoundOn());
    const int object = TheGame().CurrentObject().ObjectIndex;
    const std::size_t from = server->Samples().size();

    gui::Click(Form(), CellCentre(CellOf(object)));
    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_TRUE(dialogs.Boxes().empty());

    EXPECT_TRUE(RecordUntil(from, WaitForSoundMs, [](int peak) { return peak >= AudibleLevel; }))
        << "no sound came out; the loudest sample was " << server->PeakSince(from);
}

TEST_F(RealSound, AMissingSoundFileIsNotReportedAndTheGameGoesOn)
{
    ImageSetCopy copy;
    copy.Remove("dogru.wav");
    ASSERT_TRUE(Start({.fallbackDirectory = copy.Path()}));
    const int object = TheGame().CurrentObject().ObjectIndex;
    const std::size_t from = server->Samples().size();

    gui::Click(Form(), CellCentre(CellOf(object)));

    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_FALSE(TheGame().PlacedFlags()[TheGame().CurrentObject().ObjectIndex]) << "the next object is offered";
    EXPECT_FALSE(RecordUntil(from, ListenMs, [](int peak) { return peak >= AudibleLevel; }))
        << "something was heard though the file is missing";
}

} // namespace
