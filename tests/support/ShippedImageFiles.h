#pragma once
// The BMP files of the shipped image set, read with the project's own
// decoder, for tests of the pure image computations. Needs no Qt, so the
// same tests run in the WebAssembly build.

#include "pixels/PixelView.h"
#include "platform/graphics/BitmapFile.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

struct ShippedImage {
    std::string name; // the file's name
    BgrImage pixels;

    PixelView View() const
    {
        return {pixels.width, pixels.height, std::ptrdiff_t{pixels.width} * BytesPerPixel, pixels.bytes.data()};
    }
};

// Every *.bmp file of the directory, in the order of their names; none when
// the directory is missing.
inline std::vector<ShippedImage> ReadShippedImages(const std::string& directory)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.is_regular_file() && entry.path().extension() == ".bmp")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<ShippedImage> images;
    for (const auto& file : files)
        images.push_back({file.filename().string(), ReadBmpFile(file.string())});
    return images;
}
