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

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t PngSignatureSize = sizeof PngSignature - 1;
constexpr std::int64_t WidestDecodedPixelBytes = 8;
constexpr std::int64_t MebiByte = 1024 * 1024;

bool IsPngFile(const std::string& fileName)
{
    // Any size: a PNG too large to read is told apart from a BMP.
    const ImageFileReader file(fileName, std::numeric_limits<std::int64_t>::max());
    std::uint8_t start[PngSignatureSize];
    return file.Read(0, sizeof start, start) && std::memcmp(start, PngSignature, PngSignatureSize) == 0;
}

QImage OnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

// The file's bytes are read only when there are no more than the limit, and
// its pixels only when its header gives no more than the pixel limit.
QImage ReadPngWithinLimits(const std::string& fileName)
{
    const ImageFileReader file(fileName);
    if (file.GetStatus() == ImageFileReader::Status::TooLarge)
        throw WorkError(fileName + ": larger than the largest image file read (" + std::to_string(MaxImageFileBytes) +
                        " bytes)");
    QByteArray bytes(qsizetype(file.Size()), Qt::Uninitialized);
    if (!file.Read(0, std::size_t(bytes.size()), reinterpret_cast<std::uint8_t*>(bytes.data())))
        throw WorkError(fileName + ": not a readable PNG image");
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    // The decoder's own guard: room for the widest pixels it makes (16 bits a channel).
    reader.setAllocationLimit(int(MaxImagePixels * WidestDecodedPixelBytes / MebiByte));
    const QSize size = reader.size();
    if (size.isValid() && std::int64_t(size.width()) * size.height() > MaxImagePixels)
        throw WorkError(fileName + ": " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                        " pixels, more than the largest image read (" + std::to_string(MaxImagePixels) + " pixels)");
    QImage image;
    if (!reader.read(&image))
        throw WorkError(fileName + ": not a readable PNG image");
    return image;
}

std::unique_ptr<TBitmap> ReadPngFile(const std::string& fileName)
{
    const QImage image = ReadPngWithinLimits(fileName);
    const QImage pixels = OnWhite(image).convertToFormat(QImage::Format_BGR888);
    // Qt gives an empty image where it finds no memory for a new one.
    if (pixels.isNull())
        throw std::bad_alloc();
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(pixels.width(), pixels.height());
    if (!bitmap->View().top)
        throw std::bad_alloc();
    const std::size_t rowBytes = std::size_t(pixels.width()) * BytesPerPixel;
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bitmap->ScanLine(y), pixels.constScanLine(y), rowBytes);
    return bitmap;
}

// The message with the file's name in front, unless it names the file already.
std::string NamingTheFile(const std::string& message, const std::string& fileName)
{
    if (message.find(fileName) != std::string::npos)
        return message;
    return fileName + ": " + message;
}

} // namespace

void ReadNamingTheFile(const std::string& fileName, const std::function<void()>& read)
{
    try {
        read();
    } catch (const WorkError& error) {
        throw WorkError(NamingTheFile(error.what(), fileName));
    } catch (const Exception& error) {
        throw WorkError(NamingTheFile(error.Message(), fileName));
    }
}

std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName)
{
    std::unique_ptr<TBitmap> bitmap;
    ReadNamingTheFile(fileName, [&] {
        if (IsPngFile(fileName)) {
            bitmap = ReadPngFile(fileName);
            return;
        }
        bitmap = std::make_unique<TBitmap>();
        try {
            bitmap->LoadFromFile(fileName);
        } catch (const Exception& error) {
            // "Cannot open file <name>" names the file already; the other does not.
            if (error.Message().find(fileName) != std::string::npos)
                throw;
            throw WorkError(error.Message() + " (the lab reads BMP and PNG files)");
        }
    });
    return bitmap;
}
