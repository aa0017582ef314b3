// The language the program chooses at start: from --language, which is
// remembered, from the remembered choice, from the locale, else Turkish; and
// a new catalogue chosen by its language without any change to the program.

#include "app/LanguageChoice.h"
#include "platform/desktop/LanguageSetting.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"
#include "support/CatalogueFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;
using Languages = std::vector<std::string>;

// The order matters: the refusal message lists the languages as "tr, en".
const Languages TurkishAndEnglish{"tr", "en"};

// These are the variables the fixture saves and restores. StartWith clears all four and sets only
// LANG, so no value left in the environment can decide the language instead of LANG.
constexpr const char* LocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Each test starts with no language remembered and its own locale, and ends
// with the locale it found and the texts in Turkish.
class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only variables that were set are saved. In TearDown, a name missing from saved_ is unset
        // again rather than set to an empty value.
        for (const char* name : LocaleVariables)
            if (const char* value = std::getenv(name))
                saved_[name] = value;
        // Clearing the remembered choice keeps a --language from an earlier run or test from
        // beating the locale.
        RememberLanguage("");
    }

    void TearDown() override
    {
        for (const char* name : LocaleVariables) {
            const auto found = saved_.find(name);
            if (found == saved_.end())
                unsetenv(name);
            else
                setenv(name, found->second.c_str(), 1);
        }
        RememberLanguage("");
        // The texts go back to SourceLanguage after the environment is restored, so the next test
        // starts untranslated.
        UseLanguage(SourceLanguage, "");
    }

    // The program started with this locale and these arguments.
    static void StartWith(const std::string& lang, const Arguments& arguments,
                          const std::string& catalogues = BuiltCatalogueDirectory())
    {
        for (const char* name : LocaleVariables)
            unsetenv(name);
        setenv("LANG", lang.c_str(), 1);
        // The catalogue folder decides which languages count as spoken. It defaults to the built
        // catalogues, and a test can pass its own folder.
        ApplyLanguageChoice(arguments, catalogues);
    }

private:
    std::map<std::string, std::string> saved_;
};

} // namespace

// LanguageOption picks out only --language. Misspellings such as --languages and -l are ignored
// and give nullopt. "--language=" gives an empty string, while a bare final "--language" throws.
TEST(LanguageOptionTest, ReadsTheLanguageInEitherSpellingAndLeavesOtherArguments)
{
    const struct Case {
        Arguments arguments;
        std::optional<std::string> language;
    } cases[] = {
        {{}, std::nullopt},
        {{"--language", "en"}, "en"},
        {{"--language=en"}, "en"},
        {{"--fullscreen", "--language", "tr", "--size", "2"}, "tr"},
        {{"--language", "en", "--language=tr"}, "tr"},
        {{"--languages", "en", "-l", "en"}, std::nullopt},
        {{"--language="}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOption(c.arguments), c.language) << ::testing::PrintToString(c.arguments);
    EXPECT_THROW(LanguageOption({"--language"}), Exception);
}

// LanguageRequests is given positionally as the command line, the remembered choice (empty for
// none) and the locale's list. In the case de, en_GB, en, tr, de is not spoken, so English is
// reached before tr. A remembered "de" that is no longer spoken falls through to the locale, while
// "de" on the command line throws.
TEST(ChosenLanguageTest, TheCommandLineThenTheRememberedChoiceThenTheLocaleThenTurkish)
{
    const struct Case {
        const char* what;
        LanguageRequests requests;
        std::string language;
    } cases[] = {
        {"nothing asks", {}, "tr"},
        {"a locale the program does not speak", {std::nullopt, "", {"de_DE", "de"}}, "tr"},
        {"an English locale", {std::nullopt, "", {"en_US", "en"}}, "en"},
        {"the first spoken of the locale's list", {std::nullopt, "", {"de", "en_GB", "en", "tr"}}, "en"},
        {"a Turkish locale", {std::nullopt, "", {"tr_TR", "tr", "en"}}, "tr"},
        {"remembered before the locale", {std::nullopt, "en", {"tr_TR", "tr"}}, "en"},
        {"remembered but no longer spoken", {std::nullopt, "de", {"en"}}, "en"},
        {"the command line before all", {"tr", "en", {"en_US", "en"}}, "tr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenLanguage(c.requests, TurkishAndEnglish), c.language) << c.what;

    try {
        ChosenLanguage({"de", "en", {"en"}}, TurkishAndEnglish);
        ADD_FAILURE() << "a language the program does not speak is refused";
    } catch (const Exception& error) {
        // This message is the untranslated source text. The fixture test below shows the same
        // refusal in English.
        EXPECT_EQ(error.Message(), "Bilinmeyen dil: de. Seçilebilen diller: tr, en");
    }
}

// "C" and de_DE both fall back to tr, because neither names a spoken language.
TEST_F(LanguageChoiceTest, TheLocaleChoosesWhenNothingElseDoes)
{
    const struct Case {
        const char* lang;
        std::string language;
    } cases[] = {{"en_US.UTF-8", "en"}, {"tr_TR.UTF-8", "tr"}, {"C", "tr"}, {"de_DE.UTF-8", "tr"}};
    for (const Case& c : cases) {
        StartWith(c.lang, {});
        EXPECT_EQ(LanguageInUse(), c.language) << c.lang;
    }
    StartWith("en_GB.UTF-8", {});
    // Translate looks a text up by its context and source string, so the same call shows whether a
    // catalogue is loaded.
    EXPECT_EQ(Translate("DragDrop", "Doğru"), "Right");
    StartWith("C", {});
    EXPECT_EQ(Translate("DragDrop", "Doğru"), "Doğru");
}

// The command-line choice is stored. A later start under the C locale still uses English, and a
// later --language=tr replaces the stored English even under an English locale.
TEST_F(LanguageChoiceTest, TheCommandLineChoosesAndIsRememberedForTheNextStarts)
{
    StartWith("C", {"--language", "en"});
    EXPECT_EQ(LanguageInUse(), "en");
    EXPECT_EQ(RememberedLanguage(), "en");
    StartWith("C", {});
    EXPECT_EQ(LanguageInUse(), "en") << "remembered over the locale";

    StartWith("en_US.UTF-8", {"--language=tr"});
    EXPECT_EQ(LanguageInUse(), "tr");
    StartWith("en_US.UTF-8", {});
    EXPECT_EQ(LanguageInUse(), "tr");
}

// The English locale is already in force when the bad name is refused, so the message is in
// English. "../en" is refused like any unknown name. Nothing is remembered after a refusal.
TEST_F(LanguageChoiceTest, AWrongLanguageIsToldInTheLanguageItWouldHaveReplaced)
{
    const struct Case {
        Arguments arguments;
        std::string message;
    } cases[] = {
        {{"--language", "xx"}, "Unknown language: xx. The languages to choose from: tr, en"},
        {{"--language", "../en"}, "Unknown language: ../en. The languages to choose from: tr, en"},
        {{"--language"}, "--language needs the name of a language: --language en"},
    };
    for (const Case& c : cases) {
        try {
            StartWith("en_US.UTF-8", c.arguments);
            ADD_FAILURE() << "a wrong --language is refused: " << c.message;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_EQ(LanguageInUse(), "en") << c.message;
        EXPECT_EQ(RememberedLanguage(), "") << "nothing is remembered: " << c.message;
    }
}

TEST_F(LanguageChoiceTest, ANewCatalogueIsChosenByItsLanguageWithoutAnyOtherChange)
{
    QTemporaryDir folder;
    const std::string catalogues = folder.path().toStdString();
    ASSERT_TRUE(MakeCatalogue(catalogues, "nl", {{"DragDrop", "Doğru", "Goed"}}));
    // Only an nl catalogue was made, yet tr is listed first among the spoken languages.
    EXPECT_EQ(SpokenLanguages(catalogues), (Languages{"tr", "nl"}));

    // The regional locale nl_BE selects the nl catalogue, with no change to the program beyond the
    // new file.
    StartWith("nl_BE.UTF-8", {}, catalogues);
    EXPECT_EQ(LanguageInUse(), "nl");
    EXPECT_EQ(Translate("DragDrop", "Doğru"), "Goed");
    StartWith("C", {"--language", "nl"}, catalogues);
    EXPECT_EQ(LanguageInUse(), "nl");
}
