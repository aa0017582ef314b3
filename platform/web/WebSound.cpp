// Event sounds in the page: the WAV file's bytes, read from the program's
// files, played through Web Audio.

#include "platform/desktop/Sound.h"

#include "platform/web/BrowserCalls.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

class PageSoundPlayer : public SoundPlayer {
public:
    bool Play(const std::string& fileName, unsigned flags) override
    {
        if (!(flags & SND_FILENAME))
            return false;
        std::ifstream file(fileName, std::ios::binary);
        if (!file)
            return false;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // The browser decodes and plays it while the game goes on.
        return quelvara_play_sound(bytes.data(), int(bytes.size()), fileName.c_str()) != 0;
    }
};

PageSoundPlayer pagePlayer;
SoundPlayer* installedPlayer = nullptr;

} // namespace

SoundPlayer* SetSoundPlayer(SoundPlayer* player)
{
    SoundPlayer* previous = installedPlayer;
    installedPlayer = player;
    return previous;
}

bool sndPlaySoundA(const char* fileName, unsigned flags)
{
    SoundPlayer& player = installedPlayer ? *installedPlayer : pagePlayer;
    return player.Play(fileName ? fileName : "", flags);
}
