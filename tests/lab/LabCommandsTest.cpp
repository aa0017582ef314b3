// The lab's commands as a whole: help for each, exit statuses, and a run with
// no display at all.

#include "LabProcess.h"

#include <gtest/gtest.h>

namespace {

TEST(LabCommands, EveryCommandHasHelp)
{
    for (const char* command : {"moments", "render", "recognize"}) {
        SCOPED_TRACE(command);
        const LabRun run = RunLabProgram({command, "--help"});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out.rfind(std::string("usage: quelvara-lab ") + command, 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    }
    const LabRun lab = RunLabProgram({"--help"});
    EXPECT_EQ(lab.exitStatus, 0);
    for (const char* command : {"moments", "render", "recognize"})
        EXPECT_NE(lab.out.find(std::string("  ") + command), std::string::npos) << command;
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
