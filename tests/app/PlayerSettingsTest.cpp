// What the game remembers between runs: written and read back whole, and a
// file the game cannot read, or did not write as it is, left aside with a
// warning. Every test keeps its settings in a folder of its own.

#include "app/PlayerSettings.h"
#include "platform/desktop/UserSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

    // The settings as the game reads them at start, and its warnings: the
    // file's own on standard error, those of its values on the stream.
    PlayerSettings Read(std::string& warnings)
    {
        testing::internal::CaptureStderr();
        const TUserSettings stored(SettingsProgramName);
        warnings = testing::internal::GetCapturedStderr();
        std::ostringstream said;
        const PlayerSettings settings = ReadPlayerSettings(stored, said);
        warnings += said.str();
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
        WritePlayerSettings(settings, stored);
        ASSERT_TRUE(stored.Save());
        std::string warnings;
        EXPECT_EQ(Read(warnings), settings);
        EXPECT_EQ(warnings, "");
    }
}

TEST_F(PlayerSettingsTest, AFileNotAsTheGameWroteItIsNotUsedAndSaysWhy)
{
    struct Case {
        const char* what;
        std::string text;
        std::string says;
    } cases[] = {
        {"a value not understood", "[options]\nsound=false\nobjects=harfler\n", "options/objects=harfler"},
        {"a size out of range", "[window]\nwidth=20\nheight=600\n", "window/width=20"},
        {"a size that is no number", "[window]\nwidth=800px\nheight=600\n", "window/width=800px"},
        {"a name not known", "[options]\nsound=false\nloudness=11\n", "options/loudness=11"},
        {"bytes of no text", std::string("\x01\x89PNG\r\n\x1a\n\xff\xfe=[", 13), "are damaged"},
        {"a section never closed", "[options\nsound=false\n", "are damaged"},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        std::string warnings;
        EXPECT_EQ(Read(warnings), PlayerSettings{}) << c.what;
        EXPECT_NE(warnings.find(File().string()), std::string::npos) << c.what << ": " << warnings;
        EXPECT_NE(warnings.find(c.says), std::string::npos) << c.what << ": " << warnings;
    }
}

TEST_F(PlayerSettingsTest, AFileThatCannotBeReadOrWrittenIsToldAndNothingBreaks)
{
    // A folder where the file should be: it can be neither read nor written.
    std::filesystem::create_directories(File());
    testing::internal::CaptureStderr();
    TUserSettings stored(SettingsProgramName);
    std::ostringstream warnings;
    EXPECT_EQ(ReadPlayerSettings(stored, warnings), PlayerSettings{});
    WritePlayerSettings(PlayerSettings{}, stored);
    EXPECT_FALSE(stored.Save());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(File().string() + " cannot be read"), std::string::npos) << said;
    EXPECT_NE(said.find("cannot be written to " + File().string()), std::string::npos) << said;
}

} // namespace
