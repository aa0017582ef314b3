#include "lab/OutputFolder.h"

#include "lab/CommandLine.h"
#include "lab/Interruption.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A folder that others may read and enter, as a new folder normally is.
constexpr auto FolderPermissions = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec;

// As for any new file, less what the umask takes away.
constexpr mode_t NewFilePermissions = 0666;

} // namespace

OutputFolder::OutputFolder(std::filesystem::path target) : target_(std::move(target))
{
    // Nothing of the user's is replaced.
    std::error_code error;
    if (std::filesystem::exists(target_, error) &&
        (!std::filesystem::is_directory(target_, error) || !std::filesystem::is_empty(target_, error)))
        throw WorkError(target_.string() + " already exists and is not an empty folder; choose a new one");
    const std::filesystem::path parent = target_.parent_path();
    if (!std::filesystem::is_directory(parent, error))
        throw WorkError("no folder " + parent.string() + " to make " + target_.filename().string() + " in");
    std::string pattern = (parent / ("." + target_.filename().string() + ".partial-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw WorkError("cannot create " + target_.string() + ": " + std::strerror(errno));
    partial_ = pattern;
}

OutputFolder::~OutputFolder()
{
    std::error_code error;
    if (!partial_.empty())
        std::filesystem::remove_all(partial_, error);
}

void OutputFolder::Write(const std::string& fileName, std::string_view bytes)
{
    StopIfInterrupted();
    const auto fail = [&](int reason) {
        throw WorkError("cannot write " + (target_ / fileName).string() + ": " + std::strerror(reason));
    };
    const int file = open((partial_ / fileName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFilePermissions);
    if (file < 0)
        fail(errno);
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int reason = written < 0 ? errno : EIO;
            close(file);
            fail(reason);
        }
        bytes.remove_prefix(std::size_t(written));
    }
    if (close(file) != 0)
        fail(errno);
}

void OutputFolder::Commit()
{
    StopIfInterrupted();
    std::error_code error;
    std::filesystem::permissions(partial_, FolderPermissions, error);
    // Replaces an empty folder of the target's name.
    std::filesystem::rename(partial_, target_, error);
    if (error)
        throw WorkError("cannot make " + target_.string() + ": " + error.message());
    partial_.clear();
}
