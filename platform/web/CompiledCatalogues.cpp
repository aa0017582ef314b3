/*
 * Finds a language's built-in catalogue by a scan over the table, and indexes one catalogue's
 * texts in a hash map whose key joins context, source text and disambiguation. Find tries the
 * exact key first, then the key with an empty disambiguation.
 */
#include "platform/web/CompiledCatalogues.h"

namespace {

// One key of the three names: none of them holds a NUL.
std::string KeyOf(std::string_view context, std::string_view sourceText, std::string_view disambiguation)
{
    std::string key;
    key.reserve(context.size() + sourceText.size() + disambiguation.size() + 2);
    // The NUL separators keep the parts apart, so ("ab", "c") and ("a", "bc") give different keys.
    key.append(context).append(1, '\0').append(sourceText).append(1, '\0').append(disambiguation);
    return key;
}

} // namespace

const CompiledCatalogue* FindCatalogue(std::string_view language)
{
    for (const CompiledCatalogue& catalogue : CompiledCatalogues)
        if (language == catalogue.language)
            return &catalogue;
    return nullptr;
}

CatalogueIndex::CatalogueIndex(const CompiledCatalogue& catalogue)
{
    // When two texts share a key, emplace keeps the first one.
    for (const CatalogueText& text : catalogue.texts)
        translations_.emplace(KeyOf(text.context, text.sourceText, text.disambiguation), text.translation);
}

const char* CatalogueIndex::Find(const char* context, const char* sourceText, const char* disambiguation) const
{
    // A null disambiguation counts as empty, the same key the table uses for texts without one.
    const std::string_view given = disambiguation ? disambiguation : "";
    auto found = translations_.find(KeyOf(context, sourceText, given));
    if (found == translations_.end() && !given.empty())
        found = translations_.find(KeyOf(context, sourceText, ""));
    return found == translations_.end() ? nullptr : found->second;
}
