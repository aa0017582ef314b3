// The desktop's side of the program's language: the languages the user's
// locale asks for, and Qt's own texts in the language chosen.

#include "platform/desktop/SystemLanguage.h"
#include "platform/desktop/ToolkitLanguage.h"
#include "platform/graphics/Translation.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Languages = std::vector<std::string>;

Languages PreferredBy(const std::map<std::string, std::string>& variables)
{
    return PreferredLanguages([&](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    });
}

// The texts of the edit field's context menu as Qt builds it, without the
// shortcuts that follow a tab.
std::vector<std::string> EditMenuTexts()
{
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.push_back(action->text().section('\t', 0, 0).toStdString());
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST(SystemLanguageTest, TheLocaleAsksAsGettextReadsIt)
{
    const struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        Languages languages;
    } cases[] = {
        {"nothing set", {}, {}},
        {"LANG", {{"LANG", "en_US.UTF-8"}}, {"en_US", "en"}},
        {"LANG without a region", {{"LANG", "en"}}, {"en"}},
        {"LANG with a modifier", {{"LANG", "tr_TR.UTF-8@euro"}}, {"tr_TR", "tr"}},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "tr_TR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"tr_TR", "tr"}},
        {"LC_ALL before both",
         {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         {"de_DE", "de"}},
        {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "en_GB.UTF-8"}}, {"en_GB", "en"}},
        {"LANGUAGE before the locale", {{"LANGUAGE", "de:en_GB"}, {"LANG", "tr_TR.UTF-8"}}, {"de", "en_GB", "en"}},
        {"LANGUAGE with empty parts", {{"LANGUAGE", ":en::"}, {"LANG", "tr_TR.UTF-8"}}, {"en"}},
        // The C and POSIX locales ask for the program's own language, and
        // then LANGUAGE is not read, as gettext does.
        {"C", {{"LANG", "C"}}, {}},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, {}},
        {"POSIX", {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, {}},
        {"LANGUAGE under C", {{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, {}},
        {"LANGUAGE without a locale", {{"LANGUAGE", "en"}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreferredBy(c.variables), c.languages) << c.what;
}

TEST(ToolkitLanguageTest, TheEditFieldsMenuSpeaksTheLanguageChosen)
{
    ASSERT_TRUE(UseToolkitLanguage("tr"));
    const std::vector<std::string> turkish = EditMenuTexts();
    EXPECT_TRUE(Holds(turkish, "&Kopyala")) << "the Turkish menu";
    EXPECT_FALSE(Holds(turkish, "&Copy"));

    UseToolkitLanguage("en");
    const std::vector<std::string> english = EditMenuTexts();
    EXPECT_TRUE(Holds(english, "&Copy")) << "the English menu";
    EXPECT_EQ(english.size(), turkish.size());

    // A language Qt has no texts for leaves its own English ones.
    EXPECT_FALSE(UseToolkitLanguage("xx"));
    EXPECT_TRUE(Holds(EditMenuTexts(), "&Copy"));
    UseToolkitLanguage(SourceLanguage);
}
