// The catalogues in the browser: compiled into the program from the same
// files the desktop's lrelease reads (CompiledCatalogues.h), standing in the
// folder where an installed game keeps its catalogues.

#include "platform/graphics/Translation.h"

#include "platform/graphics/InstalledFiles.h"
#include "platform/web/CompiledCatalogues.h"

#include <memory>

namespace {

// The catalogue in use; none while the texts are in the source language.
std::unique_ptr<CatalogueIndex> catalogue;
std::string languageInUse = SourceLanguage;

} // namespace

std::string Translate(const char* context, const char* sourceText, const char* disambiguation)
{
    if (catalogue)
        if (const char* translation = catalogue->Find(context, sourceText, disambiguation))
            return translation;
    return sourceText;
}

std::string CatalogueDirectory()
{
    return InstalledDataDirectory() + "/quelvara/translations";
}

std::vector<std::string> CatalogueLanguages(const std::string& directory)
{
    std::vector<std::string> languages;
    if (directory == CatalogueDirectory())
        for (const CompiledCatalogue& compiled : CompiledCatalogues)
            languages.push_back(compiled.language);
    return languages;
}

bool UseLanguage(const std::string& language, const std::string& directory)
{
    catalogue.reset();
    languageInUse = SourceLanguage;
    if (language == SourceLanguage)
        return true;
    const CompiledCatalogue* compiled = directory == CatalogueDirectory() ? FindCatalogue(language) : nullptr;
    if (!compiled)
        return false;
    catalogue = std::make_unique<CatalogueIndex>(*compiled);
    languageInUse = language;
    return true;
}

std::string LanguageInUse()
{
    return languageInUse;
}
