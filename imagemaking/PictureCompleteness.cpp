#include "PictureCompleteness.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

const std::string CutShort =
    "the file ends before its picture does: it was cut short (a copy or a download broken off)";
const std::string Broken = "its parts do not follow one another as the format has them: the file is damaged";

// The file's bytes, read from the front; a read past the end is told.
class Walk {
public:
    explicit Walk(QByteArrayView bytes) : bytes_(bytes) {}

    bool AtEnd() const { return position_ >= std::uint64_t(bytes_.size()); }
    std::uint64_t Position() const { return position_; }
    // Whether `count` more bytes are there, from `at` on.
    bool Holds(std::uint64_t count, std::uint64_t at) const { return at + count <= std::uint64_t(bytes_.size()); }
    bool Holds(std::uint64_t count) const { return Holds(count, position_); }

    quint8 Byte(std::uint64_t at) const { return quint8(bytes_[qsizetype(at)]); }
    quint8 Next() { return Byte(position_++); }
    quint16 BigEndian16(std::uint64_t at) const { return qFromBigEndian<quint16>(bytes_.data() + at); }
    quint32 BigEndian32(std::uint64_t at) const { return qFromBigEndian<quint32>(bytes_.data() + at); }
    quint16 LittleEndian16(std::uint64_t at) const { return qFromLittleEndian<quint16>(bytes_.data() + at); }
    quint32 LittleEndian32(std::uint64_t at) const { return qFromLittleEndian<quint32>(bytes_.data() + at); }

    void Skip(std::uint64_t count) { position_ += count; }
    void MoveTo(std::uint64_t at) { position_ = at; }
    std::uint64_t Size() const { return std::uint64_t(bytes_.size()); }

private:
    QByteArrayView bytes_;
    std::uint64_t position_ = 0;
};

// PNG: the signature, then chunks of a length, a type, the data and a
// checksum, up to the IEND chunk.
std::optional<std::string> PngFault(Walk walk)
{
    constexpr std::uint64_t SignatureBytes = 8;
    constexpr std::uint64_t ChunkFrame = 12; // length, type and checksum
    constexpr quint32 LongestChunk = 0x7FFFFFFF;
    walk.Skip(SignatureBytes);
    for (;;) {
        if (!walk.Holds(ChunkFrame))
            return CutShort;
        const quint32 length = walk.BigEndian32(walk.Position());
        if (length > LongestChunk)
            return Broken;
        const bool end = walk.BigEndian32(walk.Position() + 4) == 0x49454E44; // "IEND"
        if (!walk.Holds(ChunkFrame + length))
            return CutShort;
        if (end)
            return std::nullopt;
        walk.Skip(ChunkFrame + length);
    }
}

// JPEG: segments that each start with a marker (0xFF and a code) and give
// their length, up to the end marker; after a start-of-scan segment comes
// the scan's coded data, in which a 0xFF byte is followed by 0 or a restart
// code, up to the next marker. Bytes between segments are passed over, as
// the decoder passes them over.
std::optional<std::string> JpegFault(Walk walk)
{
    constexpr quint8 Marker = 0xFF;
    constexpr quint8 EndOfImage = 0xD9;
    constexpr quint8 StartOfScan = 0xDA;
    const auto standsAlone = [](quint8 code) { return code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD8); };
    walk.Skip(2); // the start-of-image marker
    for (;;) {
        while (!walk.AtEnd() && walk.Byte(walk.Position()) != Marker)
            walk.Skip(1);
        while (!walk.AtEnd() && walk.Byte(walk.Position()) == Marker)
            walk.Skip(1);
        if (walk.AtEnd())
            return CutShort;
        const quint8 code = walk.Next();
        if (code == EndOfImage)
            return std::nullopt;
        if (standsAlone(code))
            continue;
        if (!walk.Holds(2))
            return CutShort;
        const quint16 length = walk.BigEndian16(walk.Position());
        if (length < 2)
            return Broken;
        if (!walk.Holds(length))
            return CutShort;
        walk.Skip(length);
        if (code != StartOfScan)
            continue;
        for (;;) {
            if (!walk.Holds(2))
                return CutShort;
            const quint8 next = walk.Byte(walk.Position() + 1);
            if (walk.Byte(walk.Position()) == Marker && next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
                break;
            walk.Skip(1);
        }
    }
}

// GIF: the header and screen, a colour table, then images and extensions
// made of sub-blocks, each a length and its bytes, up to the trailer.
std::optional<std::string> GifFault(Walk walk)
{
    constexpr std::uint64_t HeaderAndScreen = 13;
    constexpr std::uint64_t ImageDescriptor = 9; // after its separator
    constexpr quint8 ImageSeparator = 0x2C;
    constexpr quint8 ExtensionIntroducer = 0x21;
    constexpr quint8 Trailer = 0x3B;
    const auto colourTableBytes = [](quint8 flags) {
        return (flags & 0x80) != 0 ? std::uint64_t(3) << ((flags & 0x07) + 1) : 0;
    };
    // Sub-blocks up to the empty one; false when the file ends first.
    const auto skipSubBlocks = [&walk] {
        for (;;) {
            if (walk.AtEnd())
                return false;
            const quint8 length = walk.Next();
            if (length == 0)
                return true;
            if (!walk.Holds(length))
                return false;
            walk.Skip(length);
        }
    };
    if (!walk.Holds(HeaderAndScreen))
        return CutShort;
    walk.MoveTo(HeaderAndScreen + colourTableBytes(walk.Byte(10)));
    for (;;) {
        if (walk.AtEnd())
            return CutShort;
        const quint8 block = walk.Next();
        if (block == Trailer)
            return std::nullopt;
        if (block == ExtensionIntroducer) {
            walk.Skip(1); // its label
        } else if (block == ImageSeparator) {
            if (!walk.Holds(ImageDescriptor))
                return CutShort;
            const quint8 flags = walk.Byte(walk.Position() + ImageDescriptor - 1);
            walk.Skip(ImageDescriptor + colourTableBytes(flags) + 1); // and the LZW code size
        } else {
            return Broken;
        }
        if (!skipSubBlocks())
            return CutShort;
    }
}

// BMP: the pixels start where the file header says and take, uncompressed,
// their rows padded to four bytes; compressed, as many bytes as the info
// header says.
std::optional<std::string> BmpFault(Walk walk)
{
    constexpr std::uint64_t FileHeader = 14;
    constexpr quint32 CoreHeader = 12; // OS/2's: 16-bit sizes
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    constexpr quint32 AlphaBitFields = 6;
    if (!walk.Holds(FileHeader + 4))
        return CutShort;
    const quint32 pixelsStart = walk.LittleEndian32(10);
    const quint32 infoHeader = walk.LittleEndian32(FileHeader);
    if (!walk.Holds(infoHeader < CoreHeader ? CoreHeader : infoHeader, FileHeader))
        return CutShort;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    quint32 bitsPerPixel = 0;
    quint32 compression = Uncompressed;
    quint32 pixelBytes = 0;
    if (infoHeader == CoreHeader) {
        width = walk.LittleEndian16(18);
        height = walk.LittleEndian16(20);
        bitsPerPixel = walk.LittleEndian16(24);
    } else {
        width = std::uint64_t(std::llabs(qint32(walk.LittleEndian32(18))));
        height = std::uint64_t(std::llabs(qint32(walk.LittleEndian32(22))));
        bitsPerPixel = walk.LittleEndian16(28);
        compression = walk.LittleEndian32(30);
        pixelBytes = walk.LittleEndian32(34);
    }
    const bool uncompressed =
        compression == Uncompressed || compression == BitFields || compression == AlphaBitFields;
    const std::uint64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (uncompressed && height > 0 && rowBytes > walk.Size() / height)
        return CutShort; // more rows than the whole file holds
    const std::uint64_t pixels = uncompressed ? rowBytes * height : pixelBytes;
    return walk.Holds(pixels, pixelsStart) ? std::nullopt : std::optional(CutShort);
}

// WebP: a RIFF file, whose header gives the length of all that follows it.
std::optional<std::string> WebPFault(Walk walk)
{
    constexpr std::uint64_t RiffHeader = 8;
    if (!walk.Holds(RiffHeader))
        return CutShort;
    return walk.Holds(walk.LittleEndian32(4), RiffHeader) ? std::nullopt : std::optional(CutShort);
}

} // namespace

std::optional<std::string> WhyPictureIsIncomplete(QByteArrayView bytes, QByteArrayView format)
{
    const Walk walk(bytes);
    if (format == "png")
        return PngFault(walk);
    if (format == "jpeg")
        return JpegFault(walk);
    if (format == "gif")
        return GifFault(walk);
    if (format == "bmp")
        return BmpFault(walk);
    if (format == "webp")
        return WebPFault(walk);
    return std::nullopt;
}
