// The program's texts in the language in use: the source texts untouched
// without a catalogue, a catalogue's translations with one, the values filled
// into a text, and the catalogues found in their folder by their files alone.

#include "platform/graphics/Translation.h"
#include "support/CatalogueFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test ends in the source language, as the program starts.
class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(SourceLanguage, ""); }

    QTemporaryDir folder;
    std::string Folder() const { return folder.path().toStdString(); }
};

// The languages the files of translations/ name.
std::vector<std::string> LanguagesOfTheSourceCatalogues()
{
    std::vector<std::string> languages;
    const QDir sources(QString(QUELVARA_SOURCE_DIR) + "/translations");
    for (QString name : sources.entryList({"quelvara_*.ts"}, QDir::Files, QDir::Name))
        languages.push_back(name.remove("quelvara_").remove(".ts").toStdString());
    return languages;
}

} // namespace

TEST(WithArguments, PutsEachValueWhereItsNumberStands)
{
    const struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* result;
    } cases[] = {
        {"%1 dizininde %2 yok.", {"/home/ali", "resim_0_0.bmp"}, "/home/ali dizininde resim_0_0.bmp yok."},
        {"There is no %2 in %1.", {"/home/ali", "resim_0_0.bmp"}, "There is no resim_0_0.bmp in /home/ali."},
        {"%1 needs a name: %1 en", {"--language"}, "--language needs a name: --language en"},
        // A value is not read again: a directory named "%2" stays as typed.
        {"%1 dizininde %2 yok.", {"%2", "x"}, "%2 dizininde x yok."},
        {"%1%2", {"%2", "%1"}, "%2%1"},
        // Numbers without a value, and percent signs that number nothing, stay.
        {"%1 and %3", {"a", "b"}, "a and %3"},
        {"100% %0 %a %", {"x"}, "100% %0 %a %"},
        {"Hepsi Yerleştirildi... %1. Oyun", {"12"}, "Hepsi Yerleştirildi... 12. Oyun"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithArguments(c.text, c.arguments), c.result) << c.text;
}

TEST_F(TranslationTest, WithoutACatalogueEveryTextIsItsSourceByteForByte)
{
    EXPECT_EQ(LanguageInUse(), SourceLanguage);
    EXPECT_EQ(Translate("DragDrop", "İçinde            "), "İçinde            ");
    EXPECT_EQ(Translate("MainWindow", "Rasgele", "shuffles the board"), "Rasgele");

    // After another language, the source language takes the texts back.
    ASSERT_TRUE(UseLanguage("en", BuiltCatalogueDirectory()));
    ASSERT_NE(Translate("DragDrop", "Doğru"), "Doğru");
    ASSERT_TRUE(UseLanguage(SourceLanguage, BuiltCatalogueDirectory()));
    EXPECT_EQ(LanguageInUse(), SourceLanguage);
    EXPECT_EQ(Translate("DragDrop", "Doğru"), "Doğru");
}

TEST_F(TranslationTest, TheBuildCompilesEveryCatalogueOfTranslations)
{
    EXPECT_EQ(CatalogueLanguages(BuiltCatalogueDirectory()), LanguagesOfTheSourceCatalogues());
    EXPECT_FALSE(LanguagesOfTheSourceCatalogues().empty());
}

TEST_F(TranslationTest, ANewCatalogueFileIsFoundAndSpokenWithoutAnyOtherChange)
{
    ASSERT_TRUE(MakeCatalogue(Folder(), "nl", {{"DragDrop", "Doğru", "Goed"}, {"MainWindow", "Sessiz", "Stil"}}));
    EXPECT_EQ(CatalogueLanguages(Folder()), std::vector<std::string>{"nl"});

    ASSERT_TRUE(UseLanguage("nl", Folder()));
    EXPECT_EQ(LanguageInUse(), "nl");
    EXPECT_EQ(Translate("DragDrop", "Doğru"), "Goed");
    EXPECT_EQ(Translate("MainWindow", "Sessiz"), "Stil");
    // A text the catalogue lacks, or has in another context, stays as written.
    EXPECT_EQ(Translate("DragDrop", "Yanlış"), "Yanlış");
    EXPECT_EQ(Translate("Board", "Doğru"), "Doğru");
}

TEST_F(TranslationTest, OnlyTheFolderOwnCatalogueFilesAreLanguages)
{
    ASSERT_TRUE(MakeCatalogue(Folder(), "pt_BR", {{"DragDrop", "Doğru", "Certo"}}));
    for (const char* other : {"quelvara_.qm", "quelvara_de.ts", "qtbase_fr.qm", "quelvara_es.qm.bak"}) {
        QFile file(folder.filePath(other));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("quelvara_it.qm"));
    EXPECT_EQ(CatalogueLanguages(Folder()), std::vector<std::string>{"pt_BR"});
    EXPECT_TRUE(CatalogueLanguages(Folder() + "/none").empty());
}

TEST_F(TranslationTest, ALanguageWithoutAReadableCatalogueLeavesTheSourceTexts)
{
    ASSERT_TRUE(MakeCatalogue(Folder(), "nl", {{"DragDrop", "Doğru", "Goed"}}));
    QFile damaged(folder.filePath("quelvara_fr.qm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a catalogue");
    damaged.close();
    // A name that reaches outside the folder is no language of the folder.
    QDir(folder.path()).mkdir("inner");
    ASSERT_TRUE(MakeCatalogue(Folder() + "/inner", "sv", {{"DragDrop", "Doğru", "Rätt"}}));

    for (const char* language : {"de", "fr", "inner/quelvara_sv", "../nl", ""}) {
        ASSERT_TRUE(UseLanguage("nl", Folder())) << language;
        EXPECT_FALSE(UseLanguage(language, Folder())) << language;
        EXPECT_EQ(LanguageInUse(), SourceLanguage) << language;
        EXPECT_EQ(Translate("DragDrop", "Doğru"), "Doğru") << language;
    }
}
