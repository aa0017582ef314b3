#pragma once
// The fuzzers hand each input to the loaders as a file, the way a user does:
// one file in a private directory (in memory where the system has /dev/shm),
// rewritten for every input and removed when the process ends.

#include <cstddef>
#include <cstdint>
#include <string>

// Replaces the content of the file with the bytes and returns its path.
const std::string& WriteInputFile(const std::uint8_t* data, std::size_t size);
