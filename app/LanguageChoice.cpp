/*
 * Chooses the language in two passes. The first ignores the command line, so the texts already
 * speak the remembered or locale language. The second runs only when --language is present and
 * ranks the requests again with it. SpokenLanguages gives the candidates, LanguageOption reads the
 * arguments, ChosenLanguage ranks the requests and Speak switches both catalogues. Because of this
 * order, an unknown name's Exception is worded in the first pass's language.
 */
#include "app/LanguageChoice.h"

#include "platform/desktop/LanguageSetting.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/desktop/ToolkitLanguage.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <algorithm>

namespace {

constexpr std::string_view LanguageFlag = "--language";

bool Speaks(const std::vector<std::string>& spoken, const std::string& language)
{
    return std::find(spoken.begin(), spoken.end(), language) != spoken.end();
}

// Joins with ", " and puts no separator before the first, so {"x", "y"} gives "x, y" and an empty
// list gives "".
std::string Listed(const std::vector<std::string>& languages)
{
    std::string text;
    for (const std::string& language : languages)
        text += (text.empty() ? "" : ", ") + language;
    return text;
}

void Speak(const std::string& language, const std::string& catalogueDirectory)
{
    // Both catalogues are switched together, so the program's texts and Qt's own stay in one
    // language.
    UseLanguage(language, catalogueDirectory);
    // Where Qt has no translations of its own, its texts stay English.
    UseToolkitLanguage(language);
}

} // namespace

std::vector<std::string> SpokenLanguages(const std::string& catalogueDirectory)
{
    // The source language comes first, even with no catalogues at all, and a catalogue named after
    // it is not listed twice.
    std::vector<std::string> spoken{SourceLanguage};
    for (const std::string& language : CatalogueLanguages(catalogueDirectory))
        if (language != SourceLanguage)
            spoken.push_back(language);
    return spoken;
}

std::optional<std::string> LanguageOption(const std::vector<std::string>& arguments)
{
    std::optional<std::string> language;
    // Every occurrence overwrites the one before, so "--language x --language=y" yields y.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == LanguageFlag) {
            // The flag is the last argument, so no name follows it.
            if (i + 1 == arguments.size())
                throw Exception(WithArguments(
                    Translate("LanguageChoice", "%1 seçeneği bir dil adı ister: %1 en"), {std::string(LanguageFlag)}));
            // The ++i consumes the name, so it is never examined as a flag itself, even if it is
            // "--language".
            language = arguments[++i];
        } else if (argument.starts_with(std::string(LanguageFlag) + "=")) {
            language = argument.substr(LanguageFlag.size() + 1);
        }
    }
    return language;
}

std::string ChosenLanguage(const LanguageRequests& requests, const std::vector<std::string>& spoken)
{
    // A command-line request has no fallback: it is either spoken or an error.
    if (requests.commandLine) {
        if (!Speaks(spoken, *requests.commandLine))
            throw Exception(WithArguments(Translate("LanguageChoice", "Bilinmeyen dil: %1. Seçilebilen diller: %2"),
                                          {*requests.commandLine, Listed(spoken)}));
        return *requests.commandLine;
    }
    // A remembered language that is no longer spoken falls through to the locale's list.
    if (Speaks(spoken, requests.remembered))
        return requests.remembered;
    for (const std::string& language : requests.preferred)
        if (Speaks(spoken, language))
            return language;
    return SourceLanguage;
}

void ApplyLanguageChoice(const std::vector<std::string>& arguments, const std::string& catalogueDirectory)
{
    const std::vector<std::string> spoken = SpokenLanguages(catalogueDirectory);
    LanguageRequests requests{std::nullopt, RememberedLanguage(), PreferredLanguages()};
    Speak(ChosenLanguage(requests, spoken), catalogueDirectory);

    // The second pass runs only now that the arguments have been read; without a --language the
    // first pass's choice stands.
    requests.commandLine = LanguageOption(arguments);
    if (!requests.commandLine)
        return;
    const std::string chosen = ChosenLanguage(requests, spoken);
    Speak(chosen, catalogueDirectory);
    // Only a choice made on the command line is stored, so later starts reuse it.
    RememberLanguage(chosen);
}

// std::min keeps the range empty when argc is 0, rather than starting past the end.
void ApplyLanguageChoice(int argc, char** argv)
{
    // The program's own name is no argument.
    ApplyLanguageChoice(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), CatalogueDirectory());
}
