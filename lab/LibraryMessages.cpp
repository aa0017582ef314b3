/*
 * Redirects standard error into an anonymous in-memory file while a picture is read, then restores
 * it. With reads back what was written there and appends its non-blank lines to a message; the
 * destructor drops them.
 */
#include "lab/LibraryMessages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace {

// A line kept, without its blanks at either end.
std::string Trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

} // namespace

LibraryMessageCapture::LibraryMessageCapture()
{
    // Flushed first, so text already buffered reaches the real standard error and not the capture.
    std::fflush(stderr);
    // In memory: nothing is left on a disk, and no writer ever waits.
    kept_ = memfd_create("quelvara-lab-library-messages", MFD_CLOEXEC);
    standardError_ = kept_ < 0 ? -1 : dup(STDERR_FILENO);
    // If the swap fails, Stop restores the old descriptor; With then finds nothing kept and
    // returns the message alone.
    if (standardError_ < 0 || dup2(kept_, STDERR_FILENO) < 0)
        Stop(); // the lines then go to standard error as they would
}

LibraryMessageCapture::~LibraryMessageCapture()
{
    Stop();
    if (kept_ >= 0)
        close(kept_);
}

void LibraryMessageCapture::Stop()
{
    if (standardError_ < 0)
        return;
    std::fflush(stderr);
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
    standardError_ = -1;
}

std::string LibraryMessageCapture::With(const std::string& message)
{
    Stop();
    if (kept_ < 0)
        return message;
    std::string text;
    char bytes[4096];
    // pread reads from offset 0 without moving the file position, which writes have left at the
    // end.
    for (off_t offset = 0;;) {
        const ssize_t count = pread(kept_, bytes, sizeof bytes, offset);
        if (count <= 0)
            break;
        text.append(bytes, std::size_t(count));
        offset += count;
    }
    std::string lines;
    std::size_t start = 0;
    // "libpng warning: a\n\nlibpng error: Read Error\n" becomes "libpng warning: a; libpng error:
    // Read Error".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        if (!line.empty())
            lines += (lines.empty() ? "" : "; ") + line;
        start = end + 1;
    }
    return lines.empty() ? message : message + " (" + lines + ")";
}
