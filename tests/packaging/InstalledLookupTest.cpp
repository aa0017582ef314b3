// The installed programs find their image set from their own place: in
// <prefix>/share/quelvara/images beside <prefix>/bin, whatever the prefix,
// whatever the working directory, and when started through a symbolic link.

#include "lab/LabProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// A prefix with the lab installed in its bin folder and, when asked, the
// shipped image set in its data folder.
fs::path InstallLab(const fs::path& prefix, bool withImages)
{
    fs::create_directories(prefix / "bin");
    const fs::path lab = prefix / "bin" / "quelvara-lab";
    fs::copy_file(QUELVARA_LAB, lab);
    if (withImages) {
        fs::create_directories(prefix / "share" / "quelvara");
        fs::copy(ShippedImages(), prefix / "share" / "quelvara" / "images", fs::copy_options::recursive);
    }
    return lab;
}

const std::vector<std::string> RenderKitten = {"render", "--object", "13", "--angle", "215", "--scale-step", "25",
                                               "-o", "out.bmp"};

class InstalledLookup : public ::testing::Test {
protected:
    QTemporaryDir temporary;
    fs::path root = temporary.path().toStdString();
    fs::path elsewhere = root / "elsewhere";

    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        fs::create_directories(elsewhere);
    }

    // The sample the lab draws from the shipped set named on its command line.
    std::string ExpectedSample()
    {
        std::vector<std::string> arguments = RenderKitten;
        arguments.back() = (root / "expected.bmp").string();
        arguments.insert(arguments.end(), {"--images", ShippedImages()});
        EXPECT_EQ(RunLabProgram(arguments).exitStatus, 0);
        return ReadFile(root / "expected.bmp");
    }
};

TEST_F(InstalledLookup, FindsTheImageSetInItsOwnPrefixFromAnyWorkingDirectory)
{
    const fs::path lab = InstallLab(root / "prefix", true);
    fs::create_directories(root / "links");
    fs::create_symlink(lab, root / "links" / "quelvara-lab");
    const std::string expected = ExpectedSample();
    ASSERT_FALSE(expected.empty());

    // Started by its path, and through a link from a folder with no data.
    for (const fs::path& program : {lab, root / "links" / "quelvara-lab"}) {
        fs::remove(elsewhere / "out.bmp");
        const LabRun run = RunLabProgramAt(program.string(), RenderKitten, elsewhere.string());
        EXPECT_EQ(run.exitStatus, 0) << program << "\n" << run.err;
        EXPECT_EQ(ReadFile(elsewhere / "out.bmp"), expected) << program;
    }
}

TEST_F(InstalledLookup, WithoutAnInstalledSetItNamesWhereItLooked)
{
    const fs::path lab = InstallLab(root / "bare", false);
    const LabRun run = RunLabProgramAt(lab.string(), RenderKitten, elsewhere.string());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find((root / "bare" / "share" / "quelvara" / "images").string()), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(elsewhere / "out.bmp"));
}

} // namespace
