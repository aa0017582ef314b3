// The program's texts in the browser: the page has no catalogues yet, so
// every text is its Turkish source, and only the source language is spoken.

#include "platform/graphics/Translation.h"

#include "platform/graphics/InstalledFiles.h"

std::string Translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/)
{
    return sourceText;
}

std::string CatalogueDirectory()
{
    return InstalledDataDirectory() + "/quelvara/translations";
}

std::vector<std::string> CatalogueLanguages(const std::string& /*directory*/)
{
    return {};
}

bool UseLanguage(const std::string& language, const std::string& /*directory*/)
{
    return language == SourceLanguage;
}

std::string LanguageInUse()
{
    return SourceLanguage;
}
