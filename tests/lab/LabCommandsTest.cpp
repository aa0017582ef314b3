// The lab's commands as a whole: help for each, the list of them in the
// help and in the manual page, exit statuses, and a run with no display at
// all.

#include "LabProcess.h"
#include "lab/LabCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The text with every run of blanks and line ends made one blank.
std::string OneLine(const std::string& text)
{
    std::istringstream words(text);
    std::string joined;
    for (std::string word; words >> word;)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

TEST(LabCommands, EveryCommandHasHelpAndIsListedWithItsDescription)
{
    const LabRun lab = RunLabProgram({"--help"});
    EXPECT_EQ(lab.exitStatus, 0);
    for (const LabCommand& command : LabCommands()) {
        SCOPED_TRACE(command.name);
        const LabRun run = RunLabProgram({command.name, "--help"});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out.rfind(std::string("usage: quelvara-lab ") + command.name, 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
        const std::string entry = std::string(command.name) + " " + command.arguments + " " + command.description;
        EXPECT_NE(OneLine(lab.out).find(" " + entry + " "), std::string::npos) << lab.out;
    }
    for (const std::string& line : LinesOf(lab.out))
        EXPECT_LT(line.size(), 80u) << line;
}

// The manual page's lines of a section, from its ".SH" line to the next.
std::vector<std::string> ManualSection(const std::string& name)
{
    std::ifstream page(QUELVARA_SOURCE_DIR "/packaging/quelvara-lab.1.in");
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH"))
            inside = line == ".SH " + name;
        else if (inside)
            lines.push_back(line);
    }
    return lines;
}

// Manual page text as it reads: "\-" is a minus.
std::string Unescaped(std::string text)
{
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);
    return text;
}

// The page lists the commands of the table, in its order, each entry opening
// with the command's description; the synopsis shows each command.
TEST(LabCommands, TheManualPageListsTheCommandsOfTheTable)
{
    struct Entry {
        std::string name;
        std::string opening;
    };
    std::vector<Entry> entries;
    const std::vector<std::string> commands = ManualSection("COMMANDS");
    for (std::size_t i = 0; i + 2 < commands.size(); ++i)
        if (commands[i] == ".TP") {
            // ".B name" or ".BI name" and its arguments.
            std::istringstream tag(Unescaped(commands[i + 1]));
            std::string macro;
            std::string name;
            tag >> macro >> name;
            entries.push_back({name, Unescaped(commands[i + 2])});
        }
    const std::string synopsis = Unescaped(OneLine([] {
        std::string text;
        for (const std::string& line : ManualSection("SYNOPSIS"))
            text += line + "\n";
        return text;
    }()));

    ASSERT_EQ(entries.size(), LabCommands().size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LabCommand& command = LabCommands()[i];
        SCOPED_TRACE(command.name);
        EXPECT_EQ(entries[i].name, command.name);
        EXPECT_EQ(entries[i].opening, std::string(command.description) + ".");
        EXPECT_NE(synopsis.find(std::string(".B quelvara-lab ") + command.name), std::string::npos) << synopsis;
    }
}

TEST(LabCommands, NoCommandOrAnUnknownOneIsBadUsage)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, std::vector<std::string>{"draw"}}) {
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: quelvara-lab"), std::string::npos);
    }
}

// Every run of these tests has DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
// taken away; this one also checks that Qt said nothing about a missing
// display while the lab read, drew and wrote images.
TEST(LabCommands, RunsWithoutADisplay)
{
    const std::string plot = testing::TempDir() + "lab-headless.png";
    const LabRun run = RunLabProgram({"recognize", "--images", ShippedImages(), "--poses", "2", "--plot", plot});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::remove(plot.c_str());
}

} // namespace
