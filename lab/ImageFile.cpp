/*
 * Turns BMP or PNG files, or their bytes, into 24-bit TBitmaps under the loader's size limits. A
 * PNG is recognised by its signature and decoded through Qt: its header size is checked before
 * decoding, its alpha is laid on white, and its rows are copied as BGR into the bitmap. Any other
 * file goes to the game's BMP loader (ReadImageFile) or to DecodeBmp (DecodeImageFile). Loader
 * failures become WorkError messages naming the file, except a lack of memory, which is raised as
 * std::bad_alloc.
 */
#include "lab/ImageFile.h"

#include "lab/CommandLine.h"
#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/Exception.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
// sizeof counts the literal's terminating zero, hence the minus one.
constexpr std::size_t PngSignatureSize = sizeof PngSignature - 1;
constexpr std::int64_t WidestDecodedPixelBytes = 8;
constexpr std::int64_t MebiByte = 1024 * 1024;

bool StartsAsPng(std::span<const std::uint8_t> start)
{
    return start.size() >= PngSignatureSize && std::memcmp(start.data(), PngSignature, PngSignatureSize) == 0;
}

bool IsPngFile(const std::string& fileName)
{
    // Any size: a PNG too large to read is told apart from a BMP.
    const ImageFileReader file(fileName, std::numeric_limits<std::int64_t>::max());
    std::uint8_t start[PngSignatureSize];
    // When the read fails, the file is taken as not a PNG and handed to the BMP loader, which
    // reports its own error.
    return file.Read(0, sizeof start, start) && StartsAsPng(start);
}

QImage OnWhite(const QImage& image)
{
    // An image without alpha is returned as it is; one with alpha is painted onto an opaque white
    // canvas, and the painter does the blending.
    if (!image.hasAlphaChannel())
        return image;
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

// Its pixels are decoded only when its header gives no more than the pixel
// limit.
QImage DecodePngWithinLimits(std::span<const std::uint8_t> bytes, const std::string& name)
{
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "PNG");
    // The decoder's own guard: room for the widest pixels it makes (16 bits a channel).
    reader.setAllocationLimit(int(MaxImagePixels * WidestDecodedPixelBytes / MebiByte));
    // size() reads only the header. An invalid size skips this check and leaves read() to report
    // the failure. The product is taken in 64 bits, so 65535 × 65535 cannot overflow an int.
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > MaxImagePixels)
        throw WorkError(name + ": " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                        " pixels, more than the largest image read (" + std::to_string(MaxImagePixels) + " pixels)");
    QImage image;
    if (!reader.read(&image))
        throw WorkError(name + ": not a readable PNG image");
    return image;
}

std::unique_ptr<TBitmap> DecodePng(std::span<const std::uint8_t> bytes, const std::string& name)
{
    const QImage image = DecodePngWithinLimits(bytes, name);
    // BGR888 gives the bitmap's byte order, so rows copy as they are. Each copy takes width ×
    // BytesPerPixel bytes, leaving out the padding Qt may add at the end of a scan line.
    const QImage pixels = OnWhite(image).convertToFormat(QImage::Format_BGR888);
    // Qt gives an empty image where it finds no memory for a new one.
    if (pixels.isNull())
        throw std::bad_alloc();
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(pixels.width(), pixels.height());
    const std::size_t rowBytes = std::size_t(pixels.width()) * BytesPerPixel;
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bitmap->ScanLine(y), pixels.constScanLine(y), rowBytes);
    return bitmap;
}

WorkError LargerThanAnyImageFile(const std::string& name)
{
    return WorkError(name + ": larger than the largest image file read (" + std::to_string(MaxImageFileBytes) +
                     " bytes)");
}

// The file's bytes are read only when there are no more than the limit.
std::unique_ptr<TBitmap> ReadPngFile(const std::string& fileName)
{
    const ImageFileReader file(fileName);
    if (file.GetStatus() == ImageFileReader::Status::TooLarge)
        throw LargerThanAnyImageFile(fileName);
    std::vector<std::uint8_t> bytes(std::size_t(file.Size()));
    if (!file.Read(0, bytes.size(), bytes.data()))
        throw WorkError(fileName + ": not a readable PNG image");
    return DecodePng(bytes, fileName);
}

WorkError NotValid(const std::string& name)
{
    // The loader's own not-valid wording is reused so PNG and BMP failures read alike, with the
    // formats the lab accepts added.
    return WorkError(name + ": " + ImageReadError(ImageReadFailure::NotValid, name).Message() +
                     " (the lab reads BMP and PNG files)");
}

// The loader's message naming the file: its own when it names one.
WorkError NamingTheFile(const ImageReadError& error, const std::string& fileName)
{
    if (error.Failure() == ImageReadFailure::NotValid)
        return NotValid(fileName);
    return WorkError(error.Message()); // "Cannot open file <name>", "Not enough memory to read file <name>"
}

} // namespace

std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName)
{
    if (IsPngFile(fileName))
        return ReadPngFile(fileName);
    auto bitmap = std::make_unique<TBitmap>();
    try {
        bitmap->LoadFromFile(fileName);
    } catch (const ImageReadError& error) {
        // Out of memory is raised as std::bad_alloc, as on the PNG path's null-image case, so
        // callers handle both kinds of file alike.
        if (error.Failure() == ImageReadFailure::NoMemory)
            throw std::bad_alloc();
        throw NamingTheFile(error, fileName);
    }
    return bitmap;
}

std::unique_ptr<TBitmap> DecodeImageFile(std::span<const std::uint8_t> bytes, const std::string& name)
{
    // The signature is checked first, so an oversized PNG gets the size message while oversized
    // bytes of any other kind are reported as not a valid image.
    const bool png = StartsAsPng(bytes);
    if (std::int64_t(bytes.size()) > MaxImageFileBytes)
        throw png ? LargerThanAnyImageFile(name) : NotValid(name);
    if (png)
        return DecodePng(bytes, name);
    const std::optional<BgrImage> pixels = DecodeBmp(bytes);
    if (!pixels)
        throw NotValid(name);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(pixels->width, pixels->height);
    const std::size_t rowBytes = std::size_t(pixels->width) * BytesPerPixel;
    // DecodeBmp's rows are taken as packed: row y starts y × width × BytesPerPixel bytes in.
    for (int y = 0; y < pixels->height; ++y)
        std::memcpy(bitmap->ScanLine(y), pixels->bytes.data() + y * rowBytes, rowBytes);
    return bitmap;
}
