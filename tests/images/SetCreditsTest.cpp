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
