// The catalogues on the desktop: Qt Linguist's compiled files (.qm), made by
// lrelease from translations/quelvara_<language>.ts when building.

#include "platform/graphics/Translation.h"

#include "platform/graphics/InstalledFiles.h"

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// A catalogue's file name: the prefix, the language, the ending.
constexpr std::string_view CataloguePrefix = "quelvara_";
constexpr std::string_view CatalogueEnding = ".qm";

// The catalogue in use; none while the texts are in the source language.
std::unique_ptr<QTranslator> catalogue;
std::string languageInUse = SourceLanguage;

// The language a file's name gives, or an empty text for any other file.
std::string LanguageOfFile(const std::string& fileName)
{
    const bool named = fileName.size() > CataloguePrefix.size() + CatalogueEnding.size() &&
                       fileName.starts_with(CataloguePrefix) && fileName.ends_with(CatalogueEnding);
    if (!named)
        return {};
    return fileName.substr(CataloguePrefix.size(), fileName.size() - CataloguePrefix.size() - CatalogueEnding.size());
}

std::string CatalogueFile(const std::string& directory, const std::string& language)
{
    return directory + "/" + std::string(CataloguePrefix) + language + std::string(CatalogueEnding);
}

void UseSourceLanguage()
{
    catalogue.reset();
    languageInUse = SourceLanguage;
}

} // namespace

std::string Translate(const char* context, const char* sourceText, const char* disambiguation)
{
    if (catalogue) {
        const QString translation = catalogue->translate(context, sourceText, disambiguation);
        if (!translation.isEmpty())
            return translation.toStdString();
    }
    return sourceText;
}

std::string CatalogueDirectory()
{
    const std::string data = InstalledDataDirectory();
    return data.empty() ? data : data + "/quelvara/translations";
}

std::vector<std::string> CatalogueLanguages(const std::string& directory)
{
    std::vector<std::string> languages;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string language = LanguageOfFile(entry.path().filename().string());
        if (!language.empty() && entry.is_regular_file(error))
            languages.push_back(language);
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool UseLanguage(const std::string& language, const std::string& directory)
{
    UseSourceLanguage();
    if (language == SourceLanguage)
        return true;
    // Only a catalogue the folder lists is read: a language is a name, never a path.
    const std::vector<std::string> available = CatalogueLanguages(directory);
    if (std::find(available.begin(), available.end(), language) == available.end())
        return false;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QString::fromStdString(CatalogueFile(directory, language))))
        return false;
    catalogue = std::move(loaded);
    languageInUse = language;
    return true;
}

std::string LanguageInUse()
{
    return languageInUse;
}
