#include "lab/ImageFile.h"

#include "lab/CommandLine.h"
#include "platform/graphics/Exception.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 PngSignatureSize = sizeof PngSignature - 1;

bool IsPngFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(PngSignatureSize);
    return start.size() == PngSignatureSize && std::memcmp(start.data(), PngSignature, PngSignatureSize) == 0;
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

std::unique_ptr<TBitmap> ReadPngFile(const std::string& fileName)
{
    QImage image;
    if (!image.load(QString::fromStdString(fileName), "PNG"))
        throw WorkError(fileName + ": not a readable PNG image");
    const QImage pixels = OnWhite(image).convertToFormat(QImage::Format_BGR888);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(pixels.width(), pixels.height());
    const std::size_t rowBytes = std::size_t(pixels.width()) * BytesPerPixel;
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bitmap->ScanLine(y), pixels.constScanLine(y), rowBytes);
    return bitmap;
}

} // namespace

std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName)
{
    if (IsPngFile(QString::fromStdString(fileName)))
        return ReadPngFile(fileName);
    auto bitmap = std::make_unique<TBitmap>();
    try {
        bitmap->LoadFromFile(fileName);
    } catch (const Exception& error) {
        // "Cannot open file <name>" names the file already; the other does not.
        const std::string& message = error.Message();
        if (message.find(fileName) != std::string::npos)
            throw WorkError(message);
        throw WorkError(fileName + ": " + message + " (the lab reads BMP and PNG files)");
    }
    return bitmap;
}
