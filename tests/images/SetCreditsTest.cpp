// What a made set says of itself (kunye.txt): written and read back, its
// faults named with the file and the line, and how it names an object in
// each mode.

#include "images/SetCredits.h"
#include "platform/graphics/Exception.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace std::string_literals;

class SetCreditsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quelvara-credits-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string File() const { return folder + "/kunye.txt"; }
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    std::string folder;
};

TEST_F(SetCreditsFile, ReadsBackWhatWasWritten)
{
    const SetCredits written[] = {
        {OwnObjects::Letters, "Noto Color Emoji", "DejaVu Sans", "DejaVu Serif"},
        {OwnObjects::Pictures, "", "Liberation Sans", "Liberation Serif"},
        {OwnObjects::PicturesAndLetters, "", "Liberation Sans Narrow", "FreeSerif"},
        ShippedCredits,
    };
    for (const SetCredits& credits : written) {
        Write(EncodeSetCredits(credits));
        EXPECT_EQ(ReadSetCredits(folder), credits) << EncodeSetCredits(credits);
    }
}

TEST_F(SetCreditsFile, WithoutOneTheSetIsTheShippedOne)
{
    EXPECT_EQ(ReadSetCredits(folder), ShippedCredits);
    EXPECT_FALSE(StartsInLetterMode(ShippedCredits));
}

// A file edited by hand: comments, blanks around the values and Windows
// line ends are read; every fault is named with the file and its line, in
// the game's language (here Turkish, the source).
TEST_F(SetCreditsFile, NamesEachFaultWithTheFileAndTheLine)
{
    Write("# made by hand\r\n\r\n  objects :  letters \r\nsans: A\r\nserif: B\r\n");
    EXPECT_EQ(ReadSetCredits(folder), (SetCredits{OwnObjects::Letters, "", "A", "B"}));

    const struct {
        const char* text;
        const char* message; // after the file's path: the line's number and the line, or the key missing
    } faults[] = {
        {"objects: letters\nsans: A\nserif: B\ncolour: red\n", ", satır 4: \"colour: red\" anlaşılmadı; "},
        {"objects: letters\nsans A\n", ", satır 2: \"sans A\" anlaşılmadı; "},
        {"objects: letters\nsans: A\nsans: C\nserif: B\n", ", satır 3: \"sans: C\" anlaşılmadı; "},
        {"objects:\nsans: A\nserif: B\n", ", satır 1: \"objects:\" anlaşılmadı; "},
        {"objects: shapes\nsans: A\nserif: B\n", ", satır 1: \"objects: shapes\" anlaşılmadı; "},
        {"objects: letters\nsans: A\n", " dosyasında \"serif:\" satırı yok"},
        {"", " dosyasında \"objects:\" satırı yok"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.text);
        Write(fault.text);
        try {
            ReadSetCredits(folder);
            ADD_FAILURE() << "read";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().starts_with(File() + fault.message)) << error.Message();
        }
    }
}

// A UTF-8 byte order mark at the start is passed over, and a line as long as
// a line may be is read.
TEST_F(SetCreditsFile, ReadsAByteOrderMarkAndTheLongestLine)
{
    const std::string longest(1024 - std::string("serif: ").size(), 'x');
    Write("\xEF\xBB\xBFobjects: letters\nsans: A\nserif: " + longest + "\r\n");
    EXPECT_EQ(ReadSetCredits(folder), (SetCredits{OwnObjects::Letters, "", "A", longest}));
}

// A file made into something else by hand or by a tool is refused at once,
// by its first lines: a huge line is neither read on nor quoted whole, and
// every byte that is not text is quoted as \xNN, so that nothing of the
// message after it is lost and the fault shows.
TEST_F(SetCreditsFile, BoundsAndEscapesWhatItQuotes)
{
    const std::string sixty(60, 'x');
    const struct {
        const char* name;
        std::string text;
        std::string message; // after the file's path
    } faults[] = {
        {"a line of 10 MB", "objects: letters\nsans: A\nserif: B\ncolour: " + std::string(10'000'000, 'x') + "\n",
         ", satır 4: \"colour: " + sixty.substr(8) + "...\" çok uzun; bir satır en çok 1024 bayttır"},
        {"a value of 1 MB", "objects: letters\nsans: A\nserif: " + std::string(1'000'000, 'x') + "\n",
         ", satır 3: \"serif: " + sixty.substr(7) + "...\" çok uzun; bir satır en çok 1024 bayttır"},
        {"a value of 2 KB", "objects: letters\nsans: A\nserif: " + std::string(2'000, 'x') + "\n",
         ", satır 3: \"serif: " + sixty.substr(7) + "...\" çok uzun; bir satır en çok 1024 bayttır"},
        {"a file of many short lines", std::string(70'000, '\n') + "objects: letters\nsans: A\nserif: B\n",
         " bir künye dosyası için çok büyük: en çok 65536 bayt olabilir"},
        {"a NUL byte", "objects: letters\nsans: A\0B\nserif: B\n"s,
         ", satır 2: \"sans: A\\x00B\" düz UTF-8 metin değil; dosya UTF-8 olarak kaydedilmeli"},
        {"Latin-1", "objects: letters\nsans: Caf\xE9\nserif: B\n",
         ", satır 2: \"sans: Caf\\xE9\" düz UTF-8 metin değil; dosya UTF-8 olarak kaydedilmeli"},
        {"UTF-16", "\xFF\xFEo\0b\0j\0:\0 \0l\0\n\0"s,
         ", satır 1: \"\\xFF\\xFEo\\x00b\\x00j\\x00:\\x00 \\x00l\\x00\" düz UTF-8 metin değil; dosya UTF-8 "
         "olarak kaydedilmeli"},
        {"a byte order mark inside", "objects: letters\n\xEF\xBB\xBFsans: A\nserif: B\n",
         ", satır 2: \"\\xEF\\xBB\\xBFsans: A\" anlaşılmadı; her satır \"objects: letters\" (ya da pictures, ya da "
         "pictures and letters), \"emoji: AİLE\", \"sans: AİLE\" ve \"serif: AİLE\" anahtarlarından birini bir "
         "kez verir"},
        {"a long line not understood", "objects: letters\nsans: A\nserif: B\nş" + std::string(100, 'y') + "\n",
         ", satır 4: \"ş" + std::string(59, 'y') + "...\" anlaşılmadı; her satır \"objects: letters\" (ya da "
         "pictures, ya da pictures and letters), \"emoji: AİLE\", \"sans: AİLE\" ve \"serif: AİLE\" "
         "anahtarlarından birini bir kez verir"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        Write(fault.text);
        try {
            ReadSetCredits(folder);
            ADD_FAILURE() << "read";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), File() + fault.message);
        }
    }
}

// A named pipe would wait for a writer for ever.
TEST_F(SetCreditsFile, ReadsOnlyARegularFile)
{
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    try {
        ReadSetCredits(folder);
        ADD_FAILURE() << "read";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), File() + " normal bir dosya değil");
    }
}

TEST(ObjectTitle, NamesTheSetsOwnObjectsInEachMode)
{
    const ObjectName kedi{"K", "kedi"};
    const ObjectName sigma{"Σ", "Σ"};
    const ObjectName drawing{"G", "shape07"};
    const struct {
        ObjectName name;
        OwnObjects own;
        ObjectMode mode;
        const char* title;
    } cases[] = {
        {kedi, OwnObjects::PicturesAndLetters, ObjectMode::Pictures, "K kedi"},
        {kedi, OwnObjects::PicturesAndLetters, ObjectMode::TimesLetters, "K kedi"},
        {sigma, OwnObjects::Letters, ObjectMode::Pictures, "Σ"},
        {sigma, OwnObjects::Letters, ObjectMode::ArialLetters, "Σ"},
        {drawing, OwnObjects::Pictures, ObjectMode::Pictures, "shape07"},
        {drawing, OwnObjects::Pictures, ObjectMode::ArialLetters, "G"},
        {drawing, OwnObjects::Pictures, ObjectMode::TimesLetters, "G"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectTitle(c.name, c.own, c.mode), c.title) << c.name.name << " " << int(c.mode);
}

} // namespace
