// The browser's catalogues, written into the program from translations/*.ts,
// against the desktop's: each text of each catalogue file, asked as written,
// with another disambiguation and with none, gives in the browser's table
// what Qt's translator gives from the file lrelease compiled. A fixture
// catalogue holds every kind of entry a translator's file may hold.

#include "platform/web/CompiledCatalogues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TextKey {
    std::string context;
    std::string sourceText;
    std::string disambiguation;
};

// The text of an element of a catalogue file, with the characters written
// as <byte value="x9"/> put back.
std::string ElementText(QXmlStreamReader& reader)
{
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == u"byte") {
            const QString value = reader.attributes().value("value").toString();
            text += QChar(value.startsWith('x') ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
        } else if (reader.isEndElement() && reader.name() != u"byte")
            break;
    }
    return text.toStdString();
}

// Every message of a catalogue file, whatever its state, read with Qt's own
// XML reader.
std::vector<TextKey> MessagesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    std::vector<TextKey> keys;
    std::string context;
    std::optional<TextKey> message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"name" && !message)
                context = ElementText(reader);
            else if (reader.name() == u"message")
                message = TextKey{context, "", ""};
            else if (message && reader.name() == u"source")
                message->sourceText = ElementText(reader);
            else if (message && reader.name() == u"comment")
                message->disambiguation = ElementText(reader);
        } else if (reader.isEndElement() && reader.name() == u"message") {
            keys.push_back(*message);
            message.reset();
        }
    }
    EXPECT_FALSE(reader.hasError()) << path.toStdString() << ": " << reader.errorString().toStdString();
    return keys;
}

// The catalogue files the browser's table of this test was written from.
QStringList CatalogueFiles()
{
    QStringList files;
    for (const char* folder : {QUELVARA_SOURCE_DIR "/translations", QUELVARA_FIXTURE_DIR})
        for (const QFileInfo& file : QDir(folder).entryInfoList({"quelvara_*.ts"}, QDir::Files, QDir::Name))
            files << file.absoluteFilePath();
    return files;
}

std::string LanguageOf(const QString& path)
{
    return QFileInfo(path).completeBaseName().mid(QStringLiteral("quelvara_").size()).toStdString();
}

// Qt's translation, or nothing where Qt's translator has none.
std::optional<std::string> QtTranslation(const QTranslator& translator, const std::string& context,
                                         const std::string& sourceText, const char* disambiguation)
{
    const QString translation = translator.translate(context.c_str(), sourceText.c_str(), disambiguation);
    if (translation.isEmpty())
        return std::nullopt;
    return translation.toStdString();
}

std::optional<std::string> TableTranslation(const CatalogueIndex& index, const std::string& context,
                                            const std::string& sourceText, const char* disambiguation)
{
    const char* translation = index.Find(context.c_str(), sourceText.c_str(), disambiguation);
    if (!translation)
        return std::nullopt;
    return std::string(translation);
}

} // namespace

TEST(CatalogueTable, HoldsEveryCatalogueFileInTheOrderOfItsLanguage)
{
    std::vector<std::string> languages;
    for (const QString& file : CatalogueFiles())
        languages.push_back(LanguageOf(file));
    std::sort(languages.begin(), languages.end());
    std::vector<std::string> compiled;
    for (const CompiledCatalogue& catalogue : CompiledCatalogues)
        compiled.push_back(catalogue.language);
    EXPECT_EQ(compiled, languages);
    EXPECT_EQ(FindCatalogue("tr"), nullptr); // the source language needs none
}

TEST(CatalogueTable, FindsEveryTextAsQtsTranslatorFindsItInTheCompiledFile)
{
    QTemporaryDir compiledFiles;
    ASSERT_TRUE(compiledFiles.isValid());
    for (const QString& file : CatalogueFiles()) {
        const std::string language = LanguageOf(file);
        SCOPED_TRACE(file.toStdString());
        const QString qm = compiledFiles.filePath(QFileInfo(file).completeBaseName() + ".qm");
        ASSERT_EQ(QProcess::execute(QUELVARA_LRELEASE, {"-silent", file, "-qm", qm}), 0);
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        const CompiledCatalogue* catalogue = FindCatalogue(language);
        ASSERT_NE(catalogue, nullptr);
        const CatalogueIndex index(*catalogue);

        const std::vector<TextKey> messages = MessagesOf(file);
        ASSERT_FALSE(messages.empty());
        int translated = 0;
        for (const TextKey& key : messages) {
            SCOPED_TRACE(key.context + " / " + key.sourceText + " / " + key.disambiguation);
            // As written; with a disambiguation the catalogue lacks; with none.
            for (const char* disambiguation :
                 {key.disambiguation.c_str(), "a meaning no catalogue has", static_cast<const char*>(nullptr)}) {
                const auto qt = QtTranslation(translator, key.context, key.sourceText, disambiguation);
                EXPECT_EQ(TableTranslation(index, key.context, key.sourceText, disambiguation), qt)
                    << "disambiguation: " << (disambiguation ? disambiguation : "(none)");
                translated += qt.has_value();
            }
        }
        EXPECT_GT(translated, 0);
        // A text no catalogue has.
        EXPECT_EQ(index.Find("Fixture", "Hiçbir katalogda yok", nullptr), nullptr);
    }
}

// What Qt answers for the fixture's entries, stated, so that the comparison
// above is seen to cover each kind.
TEST(CatalogueTable, KeepsWhatLreleaseKeepsAndFallsBackAsQtDoes)
{
    const CompiledCatalogue* fixture = FindCatalogue("zz");
    ASSERT_NE(fixture, nullptr);
    const CatalogueIndex index(*fixture);
    const struct Case {
        const char* context;
        const char* sourceText;
        const char* disambiguation;
        const char* translation; // nullptr: the source text stays
    } cases[] = {
        {"Fixture", "Bitmiş", nullptr, "Finished"},
        {"Başka", "Bitmiş", nullptr, "Finished, elsewhere"},
        {"Fixture", "Bitmemiş", nullptr, "Unfinished, but given"},
        {"Fixture", "Boş", nullptr, nullptr},
        {"Fixture", "Kalkmış", nullptr, nullptr},
        {"Fixture", "Eskimiş", nullptr, nullptr},
        {"Fixture", "Rasgele", "offers a random object", "Random object"},
        {"Fixture", "Rasgele", "shuffles the board", "Shuffle"},
        // A text asked for without its disambiguation, or with another one,
        // is the first of its source text, which lrelease filed under none.
        {"Fixture", "Rasgele", nullptr, "Random object"},
        {"Fixture", "Rasgele", "a meaning it was not given", "Random object"},
        {"Fixture", "Yorumlu", nullptr, "Commented"},
        {"Fixture", "Yalnız", "a meaning it was not given", "Alone"},
        // Where the source text has a text without a disambiguation, even
        // one no longer used, only that is found without one.
        {"Fixture", "İkili", nullptr, "Plain"},
        {"Fixture", "İkili", "with a comment", "With its comment"},
        {"Fixture", "İkili", "a meaning it was not given", "Plain"},
        {"Fixture", "Eşli", "new", "New, with a comment"},
        {"Fixture", "Eşli", nullptr, nullptr},
        {"Fixture", "<b> & \"tırnak\" 'kesme'", nullptr, "<b> & \"quotes\" 'apostrophe'"},
        {"Fixture", "İki\nsatır", nullptr, "Two\nlines"},
        {"Fixture", "Sekme\tsonu", nullptr, "Tab\tend"},
        {"Fixture", "\\ ters bölü, ?\?= ve %1", nullptr, "\\ backslash, ?\?= and %1"},
        {"Fixture", "Harfler ğüşiöçĞÜŞİÖÇ 😀", nullptr, "Letters ﬁ 😀 ∑"},
        {"Fixture", "Kendisi", nullptr, "Kendisi"},
        {"Fixture", "Yerli", nullptr, "Located"},
    };
    for (const Case& c : cases) {
        const char* found = index.Find(c.context, c.sourceText, c.disambiguation);
        EXPECT_EQ(found ? std::optional<std::string>(found) : std::nullopt,
                  c.translation ? std::optional<std::string>(c.translation) : std::nullopt)
            << c.context << " / " << c.sourceText;
    }
}
