#include "lab/ImageFile.h"

#include "lab/CommandLine.h"
#include "platform/graphics/Exception.h"

#include <QImage>
#include <QPainter>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 PngSignatureSize = sizeof PngSignature - 1;

// Looks at the first bytes without waiting: a pipe with nothing in it is no PNG.
bool IsPngFile(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    char start[PngSignatureSize];
    const ssize_t got = read(descriptor, start, sizeof start);
    close(descriptor);
    return got == PngSignatureSize && std::memcmp(start, PngSignature, PngSignatureSize) == 0;
}

QImage OnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage white(image.size(), QImage::Format_RGB32);
    if (white.isNull())
        throw std::bad_alloc();
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

std::unique_ptr<TBitmap> ReadPngFile(const std::string& fileName)
{
    QImage image;
    if (!image.load(QString::fromStdString(fileName), "PNG"))
        throw WorkError("not a readable PNG image");
    // Qt gives an empty image where it finds no memory for a new one.
    const QImage pixels = OnWhite(image).convertToFormat(QImage::Format_BGR888);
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

// The file opened by its own name, byte for byte, and the name of its open
// descriptor, which holds ASCII only. Opening does not wait on a pipe.
class OpenedFile {
public:
    explicit OpenedFile(const std::string& fileName)
        : descriptor_(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (descriptor_ < 0)
            throw WorkError("Cannot open file " + fileName + ": " + std::strerror(errno));
    }
    ~OpenedFile() { close(descriptor_); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    std::string OpenableName() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

private:
    int descriptor_;
};

// The message with the file's own name where it says the openable one, and
// the file's name in front when it says none.
std::string NamingTheFile(std::string message, const std::string& openableName, const std::string& fileName)
{
    if (const std::size_t at = message.find(openableName); at != std::string::npos)
        return message.replace(at, openableName.size(), fileName);
    if (message.find(fileName) != std::string::npos)
        return message;
    return fileName + ": " + message;
}

} // namespace

void ReadUnderOpenableName(const std::string& fileName, const std::function<void(const std::string&)>& read)
{
    const OpenedFile file(fileName);
    const std::string openableName = file.OpenableName();
    try {
        read(openableName);
    } catch (const WorkError& error) {
        throw WorkError(NamingTheFile(error.what(), openableName, fileName));
    } catch (const Exception& error) {
        throw WorkError(NamingTheFile(error.Message(), openableName, fileName));
    }
}

std::unique_ptr<TBitmap> ReadImageFile(const std::string& fileName)
{
    std::unique_ptr<TBitmap> bitmap;
    ReadUnderOpenableName(fileName, [&](const std::string& openableName) {
        if (IsPngFile(openableName)) {
            bitmap = ReadPngFile(openableName);
            return;
        }
        bitmap = std::make_unique<TBitmap>();
        try {
            bitmap->LoadFromFile(openableName);
        } catch (const Exception& error) {
            // "Cannot open file <name>" names the file already; the other does not.
            if (error.Message().find(openableName) != std::string::npos)
                throw;
            throw WorkError(error.Message() + " (the lab reads BMP and PNG files)");
        }
    });
    return bitmap;
}
