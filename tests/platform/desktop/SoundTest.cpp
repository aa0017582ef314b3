// Event sounds: what reaches the player, and the desktop player's quiet
// failure when the file is missing.

#include "platform/desktop/Sound.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Installs itself as the sound player for its lifetime, so each sndPlaySoundA call in a test
// reaches it, and puts the earlier player back on destruction.
class RecordingPlayer : public SoundPlayer {
public:
    // Keeps what SetSoundPlayer returns, and the destructor hands that back, so tests that follow
    // see the player they had.
    RecordingPlayer() : previous_(SetSoundPlayer(this)) {}
    ~RecordingPlayer() override { SetSoundPlayer(previous_); }

    // Records the name and flags unchanged and answers true, as a player that began playing.
    bool Play(const std::string& fileName, unsigned flags) override
    {
        played.push_back({fileName, flags});
        return true;
    }

    struct Played {
        std::string fileName;
        unsigned flags;
        // The defaulted equality lets one EXPECT_EQ compare the whole recorded list.
        friend bool operator==(const Played&, const Played&) = default;
    };
    std::vector<Played> played;

private:
    SoundPlayer* previous_;
};

} // namespace

TEST(SoundTest, ThePlayerGetsTheExactPathAndFlags)
{
    RecordingPlayer player;
    EXPECT_TRUE(sndPlaySoundA("/usr/share/quelvara/images/dogru.wav", SND_FILENAME | SND_ASYNC));
    EXPECT_TRUE(sndPlaySoundA("./görüntüler/yanlis.wav", SND_FILENAME | SND_ASYNC));
    const std::vector<RecordingPlayer::Played> expected = {
        {"/usr/share/quelvara/images/dogru.wav", SND_FILENAME | SND_ASYNC},
        {"./görüntüler/yanlis.wav", SND_FILENAME | SND_ASYNC},
    };
    EXPECT_EQ(player.played, expected);
    // Pins the combined flag value itself, besides its passing through unchanged.
    EXPECT_EQ(SND_FILENAME | SND_ASYNC, 0x00020001u);
}

TEST(SoundTest, TheDesktopPlayerReturnsQuietlyForAMissingFile)
{
    QTemporaryDir dir;
    // The temporary directory is new and empty, so this path names no file.
    const std::string missing = dir.filePath("dogru.wav").toStdString();
    bool began = true;
    EXPECT_NO_THROW(began = sndPlaySoundA(missing.c_str(), SND_FILENAME | SND_ASYNC));
    // The missing file is answered with false, not with an exception.
    EXPECT_FALSE(began);
    // A second call, replacing the first, is as quiet.
    EXPECT_NO_THROW(began = sndPlaySoundA(missing.c_str(), SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(began);
}
