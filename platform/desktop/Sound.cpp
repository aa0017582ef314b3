#include "platform/desktop/Sound.h"

#include <canberra.h>

#include <cstdint>

namespace {

// The id under which our sounds play, so that a new one can cancel the last.
constexpr std::uint32_t EventSoundId = 1;

class DesktopSoundPlayer : public SoundPlayer {
public:
    ~DesktopSoundPlayer() override
    {
        if (context_)
            ca_context_destroy(context_);
    }

    bool Play(const std::string& fileName, unsigned flags) override
    {
        if (!(flags & SND_FILENAME))
            return false;
        if (!context_ && ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        ca_context_cancel(context_, EventSoundId);
        const int result = ca_context_play(context_, EventSoundId,
                                           CA_PROP_MEDIA_FILENAME, fileName.c_str(),
                                           CA_PROP_CANBERRA_CACHE_CONTROL, "never",
                                           nullptr);
        // The sound server plays it while we go on; the program only ever
        // asks for asynchronous sounds.
        return result == CA_SUCCESS;
    }

private:
    ca_context* context_ = nullptr;
};

DesktopSoundPlayer desktopPlayer;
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
    SoundPlayer& player = installedPlayer ? *installedPlayer : desktopPlayer;
    return player.Play(fileName ? fileName : "", flags);
}
