/*
 * Reads the locale variables through a lookup function, which tests can supply, and turns each
 * locale name into a region-qualified tag followed by the bare language. A non-empty LANGUAGE
 * replaces the single locale with its colon-separated list.
 */
#include "platform/desktop/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsPlainLocale(const std::string& locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
           locale.starts_with("C@");
}

// "en_GB.UTF-8@euro" gives "en_GB", then "en".
void AddLanguageOf(const std::string& locale, std::vector<std::string>& languages)
{
    const std::string withRegion = locale.substr(0, locale.find_first_of(".@"));
    if (withRegion.empty() || IsPlainLocale(withRegion))
        return;
    languages.push_back(withRegion);
    const std::string language = withRegion.substr(0, withRegion.find('_'));
    if (language != withRegion)
        languages.push_back(language);
}

} // namespace

std::vector<std::string> PreferredLanguages(const std::function<std::string(const char* name)>& variable)
{
    std::string locale;
    // The first non-empty variable wins; if all are empty, the locale stays empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty())
            break;
    }
    std::vector<std::string> languages;
    // A plain locale ignores LANGUAGE entirely.
    if (IsPlainLocale(locale))
        return languages;
    const std::string list = variable("LANGUAGE");
    if (list.empty()) {
        AddLanguageOf(locale, languages);
        return languages;
    }
    std::size_t start = 0;
    // The <= bound reads the entry after the last colon; "de:" yields "de", then an empty entry
    // that adds nothing.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        AddLanguageOf(list.substr(start, end - start), languages);
        start = end + 1;
    }
    return languages;
}

std::vector<std::string> PreferredLanguages()
{
    return PreferredLanguages([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    });
}
