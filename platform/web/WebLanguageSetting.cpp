// The language chosen in the page (its ?lang=), kept in the browser's
// storage of the page's site for the next visits, as the desktop keeps it
// with the program's settings.

#include "platform/desktop/LanguageSetting.h"

#include "platform/web/BrowserCalls.h"

#include <vector>

namespace {

// Room for any language name a catalogue's file gives.
constexpr int LanguageCapacity = 256;

} // namespace

std::string RememberedLanguage()
{
    std::vector<char> language(LanguageCapacity);
    quelvara_remembered_language(language.data(), LanguageCapacity);
    return language.data();
}

void RememberLanguage(const std::string& language)
{
    quelvara_remember_language(language.c_str());
}
