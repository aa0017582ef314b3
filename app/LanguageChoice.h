#pragma once
// The language of the program's texts, chosen at start before the window is
// built: the one named by --language on the command line, which is
// remembered for the next starts; else the one remembered; else the first
// that the system's locale asks for and the program speaks; else Turkish,
// the language the texts are written in.

#include <optional>
#include <string>
#include <vector>

// What asks for a language, strongest first.
struct LanguageRequests {
    std::optional<std::string> commandLine; // --language
    std::string remembered;                 // from an earlier --language; empty when none
    std::vector<std::string> preferred;     // by the system's locale, most wanted first
};

// The languages the program speaks: its own and those of the catalogues in
// the folder.
std::vector<std::string> SpokenLanguages(const std::string& catalogueDirectory);

// The language named by "--language LANGUAGE" or "--language=LANGUAGE" among
// the arguments (the program's name not included); other arguments are left
// to whoever reads them. A --language without a name raises Exception.
std::optional<std::string> LanguageOption(const std::vector<std::string>& arguments);

// The language the requests come to. A language on the command line that the
// program does not speak raises Exception naming those it speaks; one
// remembered that it no longer speaks is passed over.
std::string ChosenLanguage(const LanguageRequests& requests, const std::vector<std::string>& spoken);

// Chooses from the command line, the remembered choice and the locale, and
// makes the program's texts and Qt's own speak that language, with the
// catalogues of the folder. A wrong --language raises Exception once the
// texts speak the language it would have replaced, so the error is told in
// that language.
void ApplyLanguageChoice(const std::vector<std::string>& arguments, const std::string& catalogueDirectory);

// The same with the program's command line and its installed catalogues.
void ApplyLanguageChoice(int argc, char** argv);
