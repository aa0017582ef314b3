#pragma once
// The program's texts in the player's language. Every text is written in
// Turkish, the source language, where the program uses it; a catalogue, one
// file per language in one folder, gives the texts of another language. With
// no catalogue in use every text is its Turkish source, byte for byte.
//
// Translators' tools find the texts by the two names below (lupdate is told
// that Translate spells its translate and Translatable its QT_TRANSLATE_NOOP;
// translations/CMakeLists.txt holds the options): a text must be a string
// literal in one of these calls, with its context, to reach the catalogue.
//
// The desktop reads the catalogues compiled by Qt's lrelease; another
// platform may implement the same functions from the same catalogue files.

#include <string>
#include <vector>

// The language every text is written in.
inline constexpr const char* SourceLanguage = "tr";

// The text in the language in use: the catalogue's translation, or the source
// text itself when no catalogue is in use or the catalogue lacks the text.
// The context names the part of the program the text belongs to; the
// disambiguation tells apart two meanings of one source text in one context.
std::string Translate(const char* context, const char* sourceText, const char* disambiguation = nullptr);

// Marks a text kept as a constant for the catalogue; the program translates
// it with Translate and the same context where it uses it.
constexpr const char* Translatable(const char* /*context*/, const char* sourceText)
{
    return sourceText;
}

// The text with each "%1" to "%9" replaced by the argument of that number, so
// that a translation may put the values where its language wants them. The
// replacement is one pass over the text: a "%2" inside an argument stays as
// it is, and a number without an argument is left in the text.
std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments);

// The folder of the installed catalogues: <data directory>/quelvara/translations.
std::string CatalogueDirectory();

// The languages that have a catalogue in the folder ("en" for
// quelvara_en.qm), in alphabetical order.
std::vector<std::string> CatalogueLanguages(const std::string& directory);

// Makes every later text speak the language: the source language needs no
// catalogue; another language takes its catalogue from the folder. Returns
// false, and leaves the texts in the source language, when the folder has no
// readable catalogue of that language.
bool UseLanguage(const std::string& language, const std::string& directory);

// The language the texts are in now.
std::string LanguageInUse();
