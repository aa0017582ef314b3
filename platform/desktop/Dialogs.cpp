/*
 * Holds the single replaceable dialog host, falling back to the platform's own while none is
 * installed, and routes messages and prompts through it with translated button texts.
 */
#include "platform/desktop/Dialogs.h"

#include "platform/desktop/PlatformDialogHost.h"
#include "platform/desktop/Session.h"
#include "platform/graphics/Translation.h"
#include "platform/graphics/Utf8.h"

namespace {
// Not owned: only the pointer is kept, so whoever installs a host must keep it alive until
// replacing it.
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

std::string OkButtonText()
{
    return Translate("Dialogs", "Tamam");
}

std::string CancelButtonText()
{
    return Translate("Dialogs", "İptal");
}

void ShowMessage(const std::string& text)
{
    CurrentDialogHost().ShowMessage(ProgramTitle(), text);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText)
{
    // No box opens at all while quitting, so the caller gets the default back at once.
    if (QuitPending())
        return defaultText;
    // The trim below applies to any host's answer, not only to a field with its own limit.
    std::string answer = CurrentDialogHost().InputBox(caption, prompt, defaultText);
    // The limit counts characters, not bytes.
    answer.resize(Utf8PrefixBytes(answer, InputBoxMaxLength));
    return answer;
}
