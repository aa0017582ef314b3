/*
 * Tests for a regular file; a failing filesystem query gives false.
 */
#include "platform/graphics/SysUtils.h"

#include <filesystem>

bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}
