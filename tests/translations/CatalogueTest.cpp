// The catalogues of translations/ against the sources. The texts the sources
// mark for translation are read from the sources themselves, by lupdate: each
// catalogue must hold every one of them exactly as the sources write it (the
// Turkish the game shows, byte for byte) and no other, each with a finished
// translation that keeps the text's values.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

// A message is known by its context, its source text and the note that tells
// two meanings of one source text apart.
using MessageKey = std::tuple<std::string, std::string, std::string>;

struct Translation {
    std::string text;
    bool finished = false; // neither unfinished, nor kept for a text gone from the sources
};

using Catalogue = std::map<MessageKey, Translation>;

std::string Describe(const MessageKey& key)
{
    const auto& [context, source, disambiguation] = key;
    return context + ": \"" + source + "\"" + (disambiguation.empty() ? "" : " (" + disambiguation + ")");
}

Catalogue ReadCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    std::string context;
    MessageKey key;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == u"name") {
            context = xml.readElementText().toStdString();
        } else if (element == u"message") {
            key = {context, "", ""};
        } else if (element == u"source") {
            std::get<1>(key) = xml.readElementText().toStdString();
        } else if (element == u"comment") {
            std::get<2>(key) = xml.readElementText().toStdString();
        } else if (element == u"translation") {
            const bool finished = !xml.attributes().hasAttribute("type");
            catalogue[key] = {xml.readElementText().toStdString(), finished};
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// The texts the sources mark, read by lupdate into a new catalogue.
Catalogue TextsOfTheSources()
{
    QTemporaryDir folder;
    const QString extracted = folder.filePath("quelvara_xx.ts");
    QStringList arguments = QString(QUELVARA_LUPDATE_ARGUMENTS).split('|');
    arguments << "-ts" << extracted;
    QProcess lupdate;
    lupdate.start(QUELVARA_LUPDATE, arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return ReadCatalogue(extracted);
}

std::vector<QString> CatalogueFiles()
{
    std::vector<QString> files;
    const QDir folder(QString(QUELVARA_SOURCE_DIR) + "/translations");
    for (const QString& name : folder.entryList({"quelvara_*.ts"}, QDir::Files, QDir::Name))
        files.push_back(folder.filePath(name));
    return files;
}

// The values a text names: "%1", "%2" ...
std::multiset<std::string> Values(const std::string& text)
{
    std::multiset<std::string> values;
    static const QRegularExpression value("%[1-9]");
    for (const auto& match : value.globalMatch(QString::fromStdString(text)))
        values.insert(match.captured().toStdString());
    return values;
}

class Catalogues : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sources = new Catalogue(TextsOfTheSources()); }
    static void TearDownTestSuite() { delete sources; }
    static Catalogue* sources;
};

Catalogue* Catalogues::sources = nullptr;

} // namespace

TEST_F(Catalogues, EnglishIsAmongThem)
{
    const std::vector<QString> files = CatalogueFiles();
    EXPECT_NE(std::find_if(files.begin(), files.end(), [](const QString& f) { return f.endsWith("/quelvara_en.ts"); }),
              files.end());
    // The texts are found at all: the sources mark the game's first caption.
    EXPECT_EQ(sources->count({"MainWindow", "Bir Önceki", ""}), 1u);
}

TEST_F(Catalogues, EachHoldsEveryTextOfTheSourcesAsWrittenAndNoOther)
{
    for (const QString& file : CatalogueFiles()) {
        SCOPED_TRACE(file.toStdString());
        const Catalogue catalogue = ReadCatalogue(file);
        for (const auto& [key, translation] : *sources)
            EXPECT_EQ(catalogue.count(key), 1u) << "missing " << Describe(key);
        for (const auto& [key, translation] : catalogue)
            EXPECT_EQ(sources->count(key), 1u) << "not a text of the sources " << Describe(key);
    }
}

TEST_F(Catalogues, EachTranslatesEveryTextKeepingItsValues)
{
    for (const QString& file : CatalogueFiles()) {
        SCOPED_TRACE(file.toStdString());
        for (const auto& [key, translation] : ReadCatalogue(file)) {
            EXPECT_TRUE(translation.finished) << Describe(key);
            EXPECT_FALSE(translation.text.empty()) << Describe(key);
            EXPECT_EQ(Values(translation.text), Values(std::get<1>(key))) << Describe(key) << " as " << translation.text;
        }
    }
}
