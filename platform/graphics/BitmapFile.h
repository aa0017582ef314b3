#pragma once
// Reading image files without trusting them, for the bitmap loader and the
// lab: what a file is and how large it is get checked before anything is read
// from it, every read of its bytes is checked against their end, and every BMP
// depth becomes exact 24-bit colours. Internal to the platform layer and its
// tools; free of Qt types.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The largest image read: 2^24 pixels (4096 x 4096, or any other shape of
// that area, such as a 12-megapixel photograph). Its 24-bit pixels take 48 MiB.
inline constexpr std::int64_t MaxImagePixels = std::int64_t{1} << 24;
// The largest image file read: a 32-bit BMP of MaxImagePixels pixels, with a
// mebibyte to spare for headers, palette and trailing data. A larger file is
// refused from its size alone, before a byte of it is read.
inline constexpr std::int64_t MaxImageFileBytes = 4 * MaxImagePixels + (std::int64_t{1} << 20);

// A regular file open for reading. Anything else (a directory, a named pipe, a
// device such as /dev/zero, a socket) is refused without being opened for
// reading, so nothing blocks or reads without end. The name is passed to the
// system as it stands, whatever its encoding.
class ImageFileReader {
public:
    enum class Status { Open, CannotOpen, TooLarge };

    explicit ImageFileReader(const std::string& fileName, std::int64_t maxBytes = MaxImageFileBytes);
    ~ImageFileReader();
    ImageFileReader(const ImageFileReader&) = delete;
    ImageFileReader& operator=(const ImageFileReader&) = delete;

    Status GetStatus() const { return status_; }
    std::int64_t Size() const { return size_; }

    // Reads count bytes from offset; false when the file ends before them or
    // reading fails.
    bool Read(std::int64_t offset, std::size_t count, std::uint8_t* into) const;

private:
    int descriptor_ = -1;
    std::int64_t size_ = 0;
    Status status_ = Status::CannotOpen;
};

// 24-bit pixels, row 0 at the top, each row width * 3 bytes blue, green, red
// with no padding.
struct BgrImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// Decodes the bytes of a BMP file of any depth the format has (1, 4 and 8
// bits with a palette, uncompressed or run-length encoded; 16 and 32 bits with
// default or given channel masks; 24 bits). Channels narrower than 8 bits are
// widened so that their largest value becomes 255 and 0 stays 0; alpha is
// dropped. Gives nothing when the bytes are no BMP, stop before its pixels
// end, or hold more pixels than the limit; raises std::bad_alloc when there is
// no memory for the pixels. The work done is bounded by the number of bytes
// and of pixels: a run-length code never draws beyond its row.
std::optional<BgrImage> DecodeBmp(std::span<const std::uint8_t> file);

// Reads a BMP file and decodes it. Raises ImageReadError: CannotOpen when the
// file is missing, unreadable or not a regular file; NotValid when it is
// larger than MaxImageFileBytes or DecodeBmp gives nothing; NoMemory when
// there is no memory for its bytes or its pixels.
BgrImage ReadBmpFile(const std::string& fileName);
