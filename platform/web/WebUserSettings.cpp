// What the page remembers: the language chosen with its ?lang= (the
// program's --language), kept in the browser's storage of the page's site
// for the next visits, as the desktop keeps it with the program's settings.
// Every other value is kept for this visit only: each visit's options start
// as on the first day.

#include "platform/desktop/UserSettings.h"

#include "platform/web/BrowserCalls.h"

#include <vector>

namespace {

// The name under which the program keeps its language.
constexpr const char* LanguageName = "language";
// Room for any language name a catalogue's file gives.
constexpr int LanguageCapacity = 256;

} // namespace

TUserSettings::TUserSettings(const std::string& program) : program_(program)
{
    std::vector<char> language(LanguageCapacity);
    quelvara_remembered_language(language.data(), LanguageCapacity);
    if (language[0] != '\0')
        values_[LanguageName] = language.data();
}

// The browser's storage may be off (a private window, a school's policy):
// then nothing is kept, and nothing fails.
bool TUserSettings::Save()
{
    const auto language = changed_.find(LanguageName);
    if (language != changed_.end())
        quelvara_remember_language(language->second.value_or("").c_str());
    changed_.clear();
    return true;
}

void TUserSettings::Clear()
{
    values_.clear();
    changed_.clear();
    problem_.clear();
    quelvara_remember_language("");
}

// No file: the program's name says whose settings they are.
std::string TUserSettings::FileName() const
{
    return program_;
}
