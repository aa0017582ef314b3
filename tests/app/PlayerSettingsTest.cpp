// What the game remembers between runs: written and read back, a value it
// does not understand passed over and one it does not know kept, and a file
// it cannot read or that is damaged neither used nor written over. Every test
// keeps its settings in a folder of its own.

#include "app/PlayerSettings.h"
#include "platform/desktop/UserSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

class PlayerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
        setenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", previous_.c_str(), 1); }

    std::filesystem::path File() const
    {
        return std::filesystem::path(folder_.path().toStdString()) / "quelvara" / "quelvara.conf";
    }
    void WriteFile(const std::string& text)
    {
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string FileText() const
    {
        std::ifstream file(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // The settings as the game reads them at start, and its warnings.
    PlayerSettings Read(std::string& warnings)
    {
        const TUserSettings stored(SettingsProgramName);
        std::ostringstream said;
        const PlayerSettings settings = ReadPlayerSettings(stored, said);
        warnings = said.str();
        return settings;
    }

private:
    QTemporaryDir folder_;
    std::string previous_;
};

TEST_F(PlayerSettingsTest, WithoutAFileItIsTheFirstDay)
{
    std::string warnings;
    EXPECT_EQ(Read(warnings), PlayerSettings{});
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(TUserSettings(SettingsProgramName).FileName(), File().string());
}

TEST_F(PlayerSettingsTest, WhatIsWrittenIsReadBack)
{
    PlayerSettings changed;
    changed.soundOn = false;
    changed.letterMode = true;
    changed.useArial = false;
    changed.randomArrangement = false;
    changed.visualFeedback = true;
    changed.fullScreen = true;
    changed.windowSize = WindowSize{1600, 1040};
    changed.maximized = true;
    changed.lastImageSet = "/okul/sınıf 2/kiril";
    for (const PlayerSettings& settings : {changed, PlayerSettings{}}) {
        TUserSettings stored(SettingsProgramName);
        ASSERT_TRUE(WritePlayerSettings(settings, stored));
        std::string warnings;
        EXPECT_EQ(Read(warnings), settings);
        EXPECT_EQ(warnings, "");
    }
    RememberLanguage("en");
    EXPECT_EQ(RememberedLanguage(), "en");
    std::string warnings;
    EXPECT_EQ(Read(warnings), PlayerSettings{}) << "the language is kept beside the other settings";
    RememberLanguage("");
    EXPECT_EQ(RememberedLanguage(), "");
}

TEST_F(PlayerSettingsTest, AValueNotUnderstoodIsPassedOverWithAWarningAndTheOthersAreUsed)
{
    PlayerSettings soundOff;
    soundOff.soundOn = false;
    struct Case {
        const char* what;
        std::string text;
        PlayerSettings read;
        std::string says;
    } cases[] = {
        {"a choice not understood", "[options]\nsound=false\nobjects=harfler\n", soundOff, "options/objects=harfler"},
        {"a size out of range", "[options]\nsound=false\n[window]\nwidth=20\nheight=600\n", soundOff,
         "window/width=20"},
        {"a size that is no number", "[options]\nsound=false\n[window]\nwidth=800px\nheight=600\n", soundOff,
         "window/width=800px"},
        {"a flag not understood", "[options]\nsound=belki\n", PlayerSettings{}, "options/sound=belki"},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        std::string warnings;
        EXPECT_EQ(Read(warnings), c.read) << c.what;
        EXPECT_NE(warnings.find(File().string()), std::string::npos) << c.what << ": " << warnings;
        EXPECT_NE(warnings.find(c.says), std::string::npos) << c.what << ": " << warnings;
    }
}

TEST_F(PlayerSettingsTest, WhatTheGameDoesNotKnowIsKeptAndOnlyWhatChangedIsWritten)
{
    // As a newer version might leave it: a setting of its own in a section
    // of the game's, another in a section of its own.
    WriteFile("language=en\n[options]\nsound=false\nloudness=11\n[future]\ntheme=high-contrast\n");
    std::string warnings;
    PlayerSettings settings = Read(warnings);
    EXPECT_EQ(warnings, "") << "a setting not known is no fault";
    EXPECT_FALSE(settings.soundOn);

    settings.letterMode = true;
    TUserSettings stored(SettingsProgramName);
    ASSERT_TRUE(WritePlayerSettings(settings, stored));
    const QSettings file(QString::fromStdString(File().string()), QSettings::IniFormat);
    EXPECT_EQ(file.value("options/loudness").toString(), "11");
    EXPECT_EQ(file.value("future/theme").toString(), "high-contrast");
    EXPECT_EQ(file.value("language").toString(), "en");
    EXPECT_EQ(file.value("options/objects").toString(), "letters");
    EXPECT_EQ(RememberedLanguage(), "en");

    // Written by another run meanwhile: a value this one did not change is
    // not written back over it.
    RememberLanguage("tr");
    settings.useArial = false;
    ASSERT_TRUE(WritePlayerSettings(settings, stored));
    EXPECT_EQ(RememberedLanguage(), "tr");
    EXPECT_EQ(Read(warnings), settings);
}

TEST_F(PlayerSettingsTest, ADamagedFileIsNeitherUsedNorWrittenOverUntilItIsCleared)
{
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"bytes of no text", std::string("\x01\x89PNG\r\n\x1a\n\xff\xfe=[", 13)},
        {"a section never closed", "[options\nsound=false\n"},
    };
    PlayerSettings changed;
    changed.soundOn = false;
    for (const Case& c : cases) {
        WriteFile(c.text);
        TUserSettings stored(SettingsProgramName);
        EXPECT_EQ(stored.Problem(), "is damaged") << c.what;
        std::ostringstream warnings;
        EXPECT_EQ(ReadPlayerSettings(stored, warnings), PlayerSettings{}) << c.what;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(WritePlayerSettings(changed, stored)) << c.what;
        RememberLanguage("en");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what << ": the start told it already";
        EXPECT_EQ(FileText(), c.text) << c.what << ": the file is as it was";

        stored.Clear();
        EXPECT_EQ(stored.Problem(), "") << c.what;
        EXPECT_TRUE(WritePlayerSettings(changed, stored)) << c.what;
        std::string read;
        EXPECT_EQ(Read(read), changed) << c.what;
    }
    // A file of blanks is only empty.
    WriteFile("\n  \n");
    EXPECT_EQ(TUserSettings(SettingsProgramName).Problem(), "");
}

TEST_F(PlayerSettingsTest, AFileThatCannotBeReadOrWrittenIsToldAndNothingBreaks)
{
    // A folder where the file should be: it can be neither read nor written.
    std::filesystem::create_directories(File());
    TUserSettings stored(SettingsProgramName);
    EXPECT_EQ(stored.Problem(), "cannot be read");
    std::ostringstream warnings;
    EXPECT_EQ(ReadPlayerSettings(stored, warnings), PlayerSettings{});
    PlayerSettings changed;
    changed.fullScreen = true;
    EXPECT_FALSE(WritePlayerSettings(changed, stored));
    EXPECT_TRUE(std::filesystem::is_directory(File()));

    // A configuration folder that is a file: nothing to read, and nothing can
    // be written, which is told once.
    const std::filesystem::path notAFolder = File().parent_path().parent_path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    setenv("XDG_CONFIG_HOME", notAFolder.c_str(), 1);
    TUserSettings elsewhere(SettingsProgramName);
    EXPECT_EQ(elsewhere.Problem(), "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePlayerSettings(changed, elsewhere));
    changed.soundOn = false;
    EXPECT_FALSE(WritePlayerSettings(changed, elsewhere));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quelvara: the settings cannot be written to " + elsewhere.FileName() + "\n");
}

} // namespace
