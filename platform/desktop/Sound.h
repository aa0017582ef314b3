#pragma once
// Event sounds: a WAV file played through the desktop's sound server.

#include <string>

constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_FILENAME = 0x00020000;

// Plays the named WAV file and, with SND_ASYNC, returns at once while it
// plays (sounds always play asynchronously here). A new sound replaces one
// still playing. A missing file or a machine
// without sound reports nothing; the result only says whether playing began.
bool sndPlaySoundA(const char* fileName, unsigned flags);

// Where sounds go: the desktop player, or a recorder that tests install.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual bool Play(const std::string& fileName, unsigned flags) = 0;
};

// Installs a player and returns the one it replaces; nullptr restores the
// desktop player.
SoundPlayer* SetSoundPlayer(SoundPlayer* player);
