#include "platform/graphics/BitmapFile.h"

#include "platform/graphics/Exception.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <new>
#include <optional>

// ---------------------------------------------------------------------------
// The file

ImageFileReader::ImageFileReader(const std::string& fileName, std::int64_t maxBytes)
{
    // The type is looked up before opening: opening a named pipe for reading
    // waits for a writer, and opening a device may itself do something.
    struct stat info {};
    if (fileName.empty() || ::stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    descriptor_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Checked again on what was opened, in case the name changed hands meanwhile.
    if (descriptor_ < 0 || ::fstat(descriptor_, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    size_ = info.st_size;
    status_ = size_ > maxBytes ? Status::TooLarge : Status::Open;
}

ImageFileReader::~ImageFileReader()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool ImageFileReader::Read(std::int64_t offset, std::size_t count, std::uint8_t* into) const
{
    if (status_ != Status::Open || offset < 0 || offset > size_ || std::int64_t(count) > size_ - offset)
        return false;
    while (count > 0) {
        const ssize_t got = ::pread(descriptor_, into, count, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false; // an error, or the file shrank since it was measured
        into += got;
        offset += got;
        count -= std::size_t(got);
    }
    return true;
}

// ---------------------------------------------------------------------------
// The BMP layout

namespace {

constexpr std::int64_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;      // the oldest header: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t InfoHeaderSize = 40;      // the common header
constexpr std::uint32_t Os2InfoHeaderSize = 64;   // its OS/2 sibling, where compression 3 means another code
constexpr std::uint32_t KnownHeaderSizes[] = {CoreHeaderSize, InfoHeaderSize, 52, 56, Os2InfoHeaderSize, 108, 124};
constexpr std::int64_t MasksOffset = FileHeaderSize + InfoHeaderSize; // red, green, blue masks follow the 40 bytes
constexpr std::int64_t MasksSize = 12;
constexpr int MaxPaletteSize = 256;

enum Compression : std::uint32_t { Uncompressed = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

// The bytes of a file, every read of which is checked against their end.
class FileBytes {
public:
    explicit FileBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int64_t Size() const { return std::int64_t(bytes_.size()); }

    // The count bytes from offset, or nullptr when the file ends before them.
    const std::uint8_t* At(std::int64_t offset, std::int64_t count) const
    {
        if (offset < 0 || count < 0 || offset > Size() || count > Size() - offset)
            return nullptr;
        return bytes_.data() + offset;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

std::uint32_t Little(const std::uint8_t* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// One colour channel of a 16- or 32-bit pixel: a run of contiguous bits.
struct Channel {
    int shift = 0;
    int bits = 0; // 0 for an empty mask: the channel reads 0

    static std::optional<Channel> FromMask(std::uint32_t mask)
    {
        if (mask == 0)
            return Channel{};
        const int shift = std::countr_zero(mask);
        const std::uint32_t run = mask >> shift;
        if ((run & (run + 1)) != 0)
            return std::nullopt; // not contiguous
        return Channel{shift, std::popcount(run)};
    }

    // The value widened (or narrowed) to 8 bits by repeating its bits, so
    // that the largest value becomes 255 and 0 stays 0: 5 bits v give
    // (v << 3) | (v >> 2).
    std::uint8_t Read(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint32_t value = (pixel >> shift) & ((std::uint64_t{1} << bits) - 1);
        if (bits >= 8)
            return std::uint8_t(value >> (bits - 8));
        std::uint32_t repeated = 0;
        int filled = 0;
        for (; filled < 8; filled += bits)
            repeated = (repeated << bits) | value;
        return std::uint8_t(repeated >> (filled - 8));
    }
};

struct Colour {
    std::uint8_t blue = 0, green = 0, red = 0;
};

struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = Uncompressed;
    Channel red, green, blue;
    std::array<Colour, MaxPaletteSize> palette{}; // entries beyond the file's own stay black
    std::int64_t pixelOffset = 0;
    std::int64_t rowBytes = 0; // of uncompressed rows, which end on a 4-byte boundary

    bool RunLength() const { return compression == RunLength8 || compression == RunLength4; }
};

// Everything before the pixels: the headers, the channel masks and the
// palette. Every size is checked against the limits before it is used, so no
// header value can make the arithmetic overflow.
std::optional<BmpLayout> ReadLayout(const FileBytes& file)
{
    const std::uint8_t* start = file.At(0, FileHeaderSize + 4);
    if (!start || start[0] != 'B' || start[1] != 'M')
        return std::nullopt;
    const std::uint32_t headerSize = Little(start + 14, 4);
    if (std::find(std::begin(KnownHeaderSizes), std::end(KnownHeaderSizes), headerSize) == std::end(KnownHeaderSizes))
        return std::nullopt;
    const std::uint8_t* header = file.At(FileHeaderSize, headerSize);
    if (!header)
        return std::nullopt;

    BmpLayout layout;
    int planes = 0;
    std::uint32_t paletteUsed = 0;
    if (headerSize == CoreHeaderSize) {
        layout.width = Little(header + 4, 2);
        layout.height = Little(header + 6, 2);
        planes = int(Little(header + 8, 2));
        layout.bitCount = int(Little(header + 10, 2));
    } else {
        layout.width = std::int32_t(Little(header + 4, 4));
        const std::int64_t height = std::int32_t(Little(header + 8, 4));
        layout.topDown = height < 0;
        layout.height = height < 0 ? -height : height;
        planes = int(Little(header + 12, 2));
        layout.bitCount = int(Little(header + 14, 2));
        layout.compression = Little(header + 16, 4);
        paletteUsed = Little(header + 32, 4);
    }
    if (planes != 1 || layout.width <= 0 || layout.height <= 0 || layout.width > MaxImagePixels ||
        layout.height > MaxImagePixels || layout.width * layout.height > MaxImagePixels)
        return std::nullopt;

    const int bits = layout.bitCount;
    const bool validDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool validCompression =
        layout.compression == Uncompressed || (layout.compression == RunLength8 && bits == 8) ||
        (layout.compression == RunLength4 && bits == 4) ||
        (layout.compression == BitFields && (bits == 16 || bits == 32) && headerSize != Os2InfoHeaderSize);
    // Run-length rows always run from the bottom up.
    if (!validDepth || !validCompression || (layout.topDown && layout.RunLength()))
        return std::nullopt;

    std::int64_t afterHeaders = FileHeaderSize + headerSize;
    // Red, green, blue: 5 bits each for 16 bits, a byte each for 24 and 32.
    std::array<std::uint32_t, 3> masks = bits >= 24 ? std::array{0xFF0000u, 0x00FF00u, 0x0000FFu}
                                                    : std::array{0x7C00u, 0x03E0u, 0x001Fu};
    if (layout.compression == BitFields) {
        const std::uint8_t* maskBytes = file.At(MasksOffset, MasksSize);
        if (!maskBytes)
            return std::nullopt;
        for (int i = 0; i < 3; ++i)
            masks[i] = Little(maskBytes + 4 * i, 4);
        afterHeaders = std::max(afterHeaders, MasksOffset + MasksSize);
    }
    const auto red = Channel::FromMask(masks[0]);
    const auto green = Channel::FromMask(masks[1]);
    const auto blue = Channel::FromMask(masks[2]);
    if (!red || !green || !blue)
        return std::nullopt;
    layout.red = *red;
    layout.green = *green;
    layout.blue = *blue;

    if (bits <= 8) {
        const std::int64_t entries = paletteUsed != 0 ? std::int64_t(paletteUsed) : std::int64_t{1} << bits;
        const std::int64_t entrySize = headerSize == CoreHeaderSize ? 3 : 4;
        if (entries > MaxPaletteSize)
            return std::nullopt;
        const std::uint8_t* paletteBytes = file.At(afterHeaders, entries * entrySize);
        if (!paletteBytes)
            return std::nullopt;
        for (std::int64_t i = 0; i < entries; ++i) {
            const std::uint8_t* entry = paletteBytes + i * entrySize;
            layout.palette[std::size_t(i)] = {entry[0], entry[1], entry[2]};
        }
        afterHeaders += entries * entrySize;
    }
    // An offset that points into the headers is taken to mean that the
    // pixels follow them directly.
    layout.pixelOffset = std::max<std::int64_t>(Little(start + 10, 4), afterHeaders);
    // Uncompressed pixels are all there before any memory is taken for them.
    layout.rowBytes = (layout.width * bits + 31) / 32 * 4;
    if (!layout.RunLength() && !file.At(layout.pixelOffset, layout.rowBytes * layout.height))
        return std::nullopt;
    return layout;
}

// ---------------------------------------------------------------------------
// The pixels

std::uint8_t* PixelAt(BgrImage& image, std::int64_t x, std::int64_t rowFromTop)
{
    return image.bytes.data() + (rowFromTop * image.width + x) * 3;
}

void Put(std::uint8_t* pixel, Colour colour)
{
    pixel[0] = colour.blue;
    pixel[1] = colour.green;
    pixel[2] = colour.red;
}

void ReadUncompressed(const FileBytes& file, const BmpLayout& layout, BgrImage& image)
{
    const int bits = layout.bitCount;
    for (std::int64_t i = 0; i < layout.height; ++i) {
        // Within the file: ReadLayout found all rows there.
        const std::uint8_t* row = file.At(layout.pixelOffset + i * layout.rowBytes, layout.rowBytes);
        const std::int64_t y = layout.topDown ? i : layout.height - 1 - i;
        for (std::int64_t x = 0; x < layout.width; ++x) {
            std::uint8_t* pixel = PixelAt(image, x, y);
            if (bits <= 8) {
                const int perByte = 8 / bits;
                const int shift = 8 - bits * int(x % perByte + 1); // the leftmost pixel is in the high bits
                const int index = (row[x / perByte] >> shift) & ((1 << bits) - 1);
                Put(pixel, layout.palette[std::size_t(index)]);
                continue;
            }
            const std::uint32_t value = Little(row + x * (bits / 8), bits / 8);
            Put(pixel, {layout.blue.Read(value), layout.green.Read(value), layout.red.Read(value)});
        }
    }
}

// Bytes one after another, for a stream whose length only its own codes tell.
class ByteStream {
public:
    ByteStream(const FileBytes& file, std::int64_t offset) : file_(file), next_(offset) {}

    std::optional<std::uint8_t> Next()
    {
        const std::uint8_t* byte = file_.At(next_, 1);
        if (!byte)
            return std::nullopt;
        ++next_;
        return *byte;
    }

private:
    const FileBytes& file_;
    std::int64_t next_;
};

// Run-length encoded rows, bottom row first: (count, index) pairs, or 0 and a
// code: 0 ends a row, 1 ends the image, 2 moves right and up by the next two
// bytes, 3 or more is that many indices as they stand, padded to an even
// number of bytes. Pixels no code reaches take palette entry 0; a stream that
// ends before the image does is not valid. A run or a string of indices stops
// at the row's end: what it holds beyond is not drawn, and costs no more than
// its bytes to pass over.
bool ReadRunLength(const FileBytes& file, const BmpLayout& layout, BgrImage& image)
{
    const bool fourBits = layout.compression == RunLength4;
    for (std::int64_t x = 0; x < layout.width; ++x)
        Put(PixelAt(image, x, 0), layout.palette[0]);
    const std::size_t rowSize = std::size_t(layout.width) * 3;
    for (std::int64_t y = 1; y < layout.height; ++y)
        std::copy_n(image.bytes.begin(), rowSize, image.bytes.begin() + std::ptrdiff_t(y * layout.width * 3));

    ByteStream stream(file, layout.pixelOffset);
    std::int64_t x = 0; // held at the row's end once a code reaches it
    std::int64_t y = 0; // counted from the bottom
    // The i-th index of a run or of a string, from its byte.
    const auto indexOf = [fourBits](std::uint8_t byte, int i) {
        return fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
    };
    const auto put = [&](int index) {
        if (x < layout.width) {
            Put(PixelAt(image, x, layout.height - 1 - y), layout.palette[std::size_t(index)]);
            ++x;
        }
    };
    while (y < layout.height) {
        const auto count = stream.Next();
        const auto value = stream.Next();
        if (!count || !value)
            return false;
        if (*count > 0) {
            const int drawn = int(std::min<std::int64_t>(*count, layout.width - x));
            for (int i = 0; i < drawn; ++i)
                put(indexOf(*value, i));
        } else if (*value == 0) {
            x = 0;
            ++y;
        } else if (*value == 1) {
            return true;
        } else if (*value == 2) {
            const auto right = stream.Next();
            const auto up = stream.Next();
            if (!right || !up)
                return false;
            x = std::min<std::int64_t>(x + *right, layout.width);
            y += *up;
        } else {
            const int pixels = *value;
            const int bytes = fourBits ? (pixels + 1) / 2 : pixels;
            std::uint8_t byte = 0;
            for (int i = 0; i < pixels; ++i) {
                if (!fourBits || i % 2 == 0) {
                    const auto next = stream.Next();
                    if (!next)
                        return false;
                    byte = *next;
                }
                put(indexOf(byte, i));
            }
            if (bytes % 2 != 0 && !stream.Next())
                return false;
        }
    }
    return true; // every row done, with or without the closing code
}

} // namespace

std::optional<BgrImage> DecodeBmp(std::span<const std::uint8_t> bytes)
{
    const FileBytes file(bytes);
    const auto layout = ReadLayout(file);
    if (!layout)
        return std::nullopt;
    BgrImage image;
    image.width = int(layout->width);
    image.height = int(layout->height);
    image.bytes.resize(std::size_t(layout->width * layout->height * 3));
    if (layout->RunLength()) {
        if (!ReadRunLength(file, *layout, image))
            return std::nullopt;
    } else {
        ReadUncompressed(file, *layout, image);
    }
    return image;
}

BgrImage ReadBmpFile(const std::string& fileName)
{
    const ImageFileReader file(fileName);
    if (file.GetStatus() == ImageFileReader::Status::CannotOpen)
        throw ImageReadError(ImageReadFailure::CannotOpen, fileName);
    if (file.GetStatus() == ImageFileReader::Status::TooLarge)
        throw ImageReadError(ImageReadFailure::NotValid, fileName);
    std::optional<BgrImage> image;
    try {
        std::vector<std::uint8_t> bytes(std::size_t(file.Size()));
        if (file.Read(0, bytes.size(), bytes.data()))
            image = DecodeBmp(bytes);
    } catch (const std::bad_alloc&) {
        throw ImageReadError(ImageReadFailure::NoMemory, fileName);
    }
    if (!image)
        throw ImageReadError(ImageReadFailure::NotValid, fileName);
    return std::move(*image);
}
