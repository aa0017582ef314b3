#include "lab/OutputFolder.h"

#include "lab/CommandLine.h"
#include "lab/Interruption.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
    // Nothing of the user's is replaced: not a link, nor a folder that holds
    // anything.
    std::error_code error;
    if (std::filesystem::is_symlink(target_, error))
        throw WorkError(target_.string() + " is a symbolic link (to " +
                        std::filesystem::read_symlink(target_, error).string() +
                        "), which the new folder would take the place of; name the folder itself, or a new one");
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
    try {
        TryWritingAsTheWorkWill();
    } catch (const WorkError&) {
        std::filesystem::remove_all(partial_, error);
        throw;
    }
}

void OutputFolder::TryWritingAsTheWorkWill()
{
    // A file is made in the hidden folder as each file of the work is.
    const std::filesystem::path probe = partial_ / ".probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFilePermissions);
    if (file < 0)
        throw WorkError("cannot write in " + target_.string() + ": " + std::strerror(errno));
    close(file);
    unlink(probe.c_str());

    // An empty folder of the target's name is replaced at the end. The
    // system may refuse that (a mount point, a folder of another user's in
    // /tmp): the two folders swap places and back, as the end's renaming
    // would be refused or allowed. Where the file system cannot swap, a
    // mount point is told by its other device.
    struct stat targetStatus;
    if (lstat(target_.c_str(), &targetStatus) != 0)
        return; // the new folder takes a new name
    if (renameat2(AT_FDCWD, partial_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
        renameat2(AT_FDCWD, partial_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
        return;
    }
    int reason = errno;
    struct stat parentStatus;
    if (reason == EINVAL)
        reason = stat(target_.parent_path().c_str(), &parentStatus) == 0 && parentStatus.st_dev != targetStatus.st_dev
                     ? EBUSY
                     : 0;
    if (reason == EBUSY)
        throw WorkError(target_.string() + " is a mount point, which the new folder cannot take the place of; name a "
                        "new folder in it, such as " + (target_ / "set").string());
    if (reason != 0)
        throw WorkError("cannot make " + target_.string() + ": " + std::strerror(reason));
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
