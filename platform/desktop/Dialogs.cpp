#include "platform/desktop/Dialogs.h"

#include "platform/desktop/PlatformDialogHost.h"
#include "platform/desktop/Session.h"

namespace {
DialogHost* installedHost = nullptr;
} // namespace

DialogHost* SetDialogHost(DialogHost* host)
{
    DialogHost* previous = installedHost;
    installedHost = host;
    return previous;
}

DialogHost& CurrentDialogHost()
{
    return installedHost ? *installedHost : PlatformDialogHost();
}

void ShowMessage(const std::string& text)
{
    CurrentDialogHost().ShowMessage(ProgramTitle(), text);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText)
{
    if (QuitPending())
        return defaultText;
    std::string answer = CurrentDialogHost().InputBox(caption, prompt, defaultText);
    // The limit counts characters, not bytes: a cut must not split the UTF-8
    // bytes of a letter such as "ş".
    int characters = 0;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(answer[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > InputBoxMaxLength) {
            answer.resize(i);
            break;
        }
    }
    return answer;
}
