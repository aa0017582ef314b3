#pragma once
// The catalogues of the program's texts as the browser's program carries
// them: a table written from translations/*.ts when building
// (MakeCatalogueTable.py), one catalogue per language, holding what Qt's
// lrelease puts in the desktop's compiled files. Plain C++, so that a test
// on the desktop holds it against Qt's own translator.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// One translated text; the disambiguation is empty where the source has none.
struct CatalogueText {
    const char* context;
    const char* sourceText;
    const char* disambiguation;
    const char* translation;
};

struct CompiledCatalogue {
    const char* language;
    std::span<const CatalogueText> texts;
};

// Every catalogue, in the order of their languages.
extern const std::span<const CompiledCatalogue> CompiledCatalogues;

// The catalogue of the language, or nullptr when there is none.
const CompiledCatalogue* FindCatalogue(std::string_view language);

// The texts of one catalogue, found as Qt's translator finds them: by
// context, source text and disambiguation; failing that, when a
// disambiguation was given, by context and source text without one.
class CatalogueIndex {
public:
    explicit CatalogueIndex(const CompiledCatalogue& catalogue);

    // The translation, or nullptr when the catalogue has none.
    const char* Find(const char* context, const char* sourceText, const char* disambiguation) const;

private:
    std::unordered_map<std::string, const char*> translations_;
};
