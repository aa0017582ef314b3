#include "lab/OutputFile.h"

#include "lab/CommandLine.h"
#include "lab/Interruption.h"
#include "imagemaking/EncodedImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>

namespace {

// A target that exists and is no regular file (a device such as /dev/null, a
// pipe) cannot be replaced: it is written directly.
bool IsSpecialFile(const std::string& fileName)
{
    struct stat status;
    return stat(fileName.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// The permissions a new file gets from the process's umask.
mode_t NewFilePermissions()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a symbolic link leads to, so that writing through the link
// replaces that file and keeps the link; any other name as it is.
std::string FinalTarget(const std::string& fileName)
{
    struct stat status;
    if (lstat(fileName.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return fileName;
    char* resolved = realpath(fileName.c_str(), nullptr);
    if (!resolved)
        return fileName;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

bool EndsWith(const std::string& fileName, const char* ending)
{
    const std::string_view end(ending);
    if (fileName.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(fileName[fileName.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

} // namespace

PictureFormat PictureFormatOf(const std::string& fileName, std::span<const PictureFormat> formats)
{
    for (const PictureFormat& format : formats)
        if (EndsWith(fileName, format.ending))
            return format;
    if (IsSpecialFile(FinalTarget(fileName)))
        return formats.front();
    std::string endings;
    for (std::size_t i = 0; i < formats.size(); ++i)
        endings += std::string(i == 0 ? "" : i + 1 == formats.size() ? " or " : ", ") + formats[i].ending;
    throw UsageError(fileName + ": a picture is written as " + endings);
}

bool NameTheSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error))
        return true;
    std::error_code firstError;
    std::error_code secondError;
    const auto firstPlace = std::filesystem::weakly_canonical(std::filesystem::absolute(first), firstError);
    const auto secondPlace = std::filesystem::weakly_canonical(std::filesystem::absolute(second), secondError);
    return !firstError && !secondError && firstPlace == secondPlace;
}

OutputFile::OutputFile(std::string fileName) : fileName_(std::move(fileName)), targetName_(FinalTarget(fileName_))
{
    if (IsSpecialFile(targetName_)) {
        descriptor_ = open(targetName_.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor_ < 0)
            Fail("create", errno);
        return;
    }
    struct stat status;
    if (stat(targetName_.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        Fail("create", EISDIR);
    std::string pattern = targetName_ + ".XXXXXX";
    descriptor_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0)
        Fail("create", errno);
    temporaryName_ = pattern;
    // The finished file keeps the old one's permissions, or a new file's.
    const mode_t permissions = stat(targetName_.c_str(), &status) == 0 ? status.st_mode & 07777 : NewFilePermissions();
    fchmod(descriptor_, permissions);
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::Discard()
{
    if (descriptor_ >= 0)
        close(descriptor_);
    descriptor_ = -1;
    if (!temporaryName_.empty())
        unlink(temporaryName_.c_str());
    temporaryName_.clear();
}

void OutputFile::Fail(const char* what, int error)
{
    Discard();
    throw WorkError(std::string("cannot ") + what + " " + fileName_ + ": " + std::strerror(error));
}

void OutputFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("write", written < 0 ? errno : EIO);
        bytes.remove_prefix(std::size_t(written));
    }
}

void OutputFile::WriteImage(const QImage& image, const PictureFormat& format)
{
    const QByteArray bytes = EncodedImage(image, format.name);
    if (bytes.isEmpty()) {
        Discard();
        throw WorkError("cannot write " + fileName_ + ": the image could not be encoded as " + format.name);
    }
    Write(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void OutputFile::Commit()
{
    // An interrupted command replaces no file.
    StopIfInterrupted();
    if (temporaryName_.empty()) {
        const int result = close(descriptor_);
        descriptor_ = -1;
        if (result != 0)
            Fail("write", errno);
        return;
    }
    // The data reach the disk before the name does, so that a crash cannot
    // leave the new name on missing data.
    if (fsync(descriptor_) != 0 && errno != EINVAL)
        Fail("write", errno);
    const int result = close(descriptor_);
    descriptor_ = -1;
    if (result != 0)
        Fail("write", errno);
    if (std::rename(temporaryName_.c_str(), targetName_.c_str()) != 0)
        Fail("rename the finished file over", errno);
    temporaryName_.clear();
}
