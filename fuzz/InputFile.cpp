/*
 * Keeps one fuzz input on disk: the first call makes a fresh directory and registers its removal
 * at exit, and every call truncates and rewrites the same file, aborting on any failure.
 */
#include "fuzz/InputFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

std::string directory;
std::string path;

void RemoveInputFile()
{
    std::remove(path.c_str());
    ::rmdir(directory.c_str());
}

std::string MakeDirectory()
{
    // Prefers a writable /dev/shm, then TMPDIR, then /tmp.
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/quelvara-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

} // namespace

const std::string& WriteInputFile(const std::uint8_t* data, std::size_t size)
{
    if (path.empty()) {
        directory = MakeDirectory();
        path = directory + "/input";
        std::atexit(RemoveInputFile);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    file.close();
    // Checked after close, so a failed flush also aborts.
    if (!file) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}
