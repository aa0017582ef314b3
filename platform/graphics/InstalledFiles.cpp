#include "platform/graphics/InstalledFiles.h"

#include <filesystem>
#include <system_error>

// The data directory as seen from the directory of the executables; the
// build passes the one its install layout gives.
#ifndef QUELVARA_DATADIR_FROM_BINDIR
#define QUELVARA_DATADIR_FROM_BINDIR "../share"
#endif

std::string InstalledDataDirectory()
{
    // The kernel's link to the running executable names its real path, with
    // every symbolic link on the way resolved.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty())
        return {};
    return (executable.parent_path() / QUELVARA_DATADIR_FROM_BINDIR).lexically_normal().string();
}
