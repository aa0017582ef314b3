#include "platform/graphics/Bitmap.h"

#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Exception.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

struct TBitmap::Impl : CanvasTarget {
    int width = 0;
    int height = 0;
    QImage image; // null while width or height is 0
    TCanvas canvas{*this};

    QImage& Image() override { return image; }

    void Resize(int newWidth, int newHeight)
    {
        newWidth = std::max(0, newWidth);
        newHeight = std::max(0, newHeight);
        if (newWidth == width && newHeight == height)
            return;
        QImage resized;
        if (newWidth > 0 && newHeight > 0) {
            resized = QImage(newWidth, newHeight, QImage::Format_BGR888);
            resized.fill(Qt::white);
            const int keepWidth = std::min(width, newWidth);
            const int keepHeight = std::min(height, newHeight);
            for (int y = 0; y < keepHeight && keepWidth > 0; ++y)
                std::memcpy(resized.scanLine(y), image.constScanLine(y), std::size_t(keepWidth) * BytesPerPixel);
        }
        image = resized;
        width = newWidth;
        height = newHeight;
    }
};

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->width; }
int TBitmap::Height() const { return impl_->height; }
void TBitmap::SetWidth(int width) { impl_->Resize(width, impl_->height); }
void TBitmap::SetHeight(int height) { impl_->Resize(impl_->width, height); }
void TBitmap::SetSize(int width, int height) { impl_->Resize(width, height); }

std::uint8_t* TBitmap::ScanLine(int y) { return impl_->image.scanLine(y); }
const std::uint8_t* TBitmap::ScanLine(int y) const { return impl_->image.constScanLine(y); }
std::ptrdiff_t TBitmap::BytesPerLine() const { return impl_->image.bytesPerLine(); }

TCanvas* TBitmap::Canvas() { return &impl_->canvas; }
const TCanvas* TBitmap::Canvas() const { return &impl_->canvas; }

PixelView TBitmap::View() const
{
    if (impl_->image.isNull())
        return {};
    return {impl_->width, impl_->height, impl_->image.bytesPerLine(), impl_->image.constBits()};
}

MutablePixelView TBitmap::MutableView()
{
    if (impl_->image.isNull())
        return {};
    return {impl_->width, impl_->height, impl_->image.bytesPerLine(), impl_->image.bits()};
}

namespace {

constexpr int BmpFileHeaderSize = 14;
constexpr int BmpCoreHeaderSize = 12;

std::uint32_t ReadLittleEndian(const QByteArray& data, int offset, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(data[offset + i]);
    return value;
}

// The image library reads some damaged files without complaint, filling what
// is missing; a file must at least hold the headers and, for uncompressed
// pixels, every row its header announces.
bool HasCompleteBmpLayout(const QByteArray& data)
{
    if (data.size() < BmpFileHeaderSize + BmpCoreHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint32_t pixelOffset = ReadLittleEndian(data, 10, 4);
    const std::uint32_t headerSize = ReadLittleEndian(data, 14, 4);
    // Added in 64 bits: a header size near 4 GiB must not wrap around.
    if (data.size() < qsizetype(BmpFileHeaderSize) + qsizetype(headerSize))
        return false;
    long long width = 0;
    long long height = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
    if (headerSize == BmpCoreHeaderSize) {
        width = ReadLittleEndian(data, 18, 2);
        height = ReadLittleEndian(data, 20, 2);
        bitCount = int(ReadLittleEndian(data, 24, 2));
    } else {
        if (headerSize < 16 + 4)
            return false;
        width = std::int32_t(ReadLittleEndian(data, 18, 4));
        height = std::int32_t(ReadLittleEndian(data, 22, 4));
        bitCount = int(ReadLittleEndian(data, 28, 2));
        compression = headerSize >= 20 ? ReadLittleEndian(data, 30, 4) : 0;
    }
    constexpr std::uint32_t BI_RGB = 0;
    constexpr std::uint32_t BI_BITFIELDS = 3;
    if (width <= 0 || height == 0 || bitCount <= 0)
        return false;
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        return true; // compressed rows: their length is known only by decoding
    const long long rowBytes = ((width * bitCount + 31) / 32) * 4;
    const long long needed = (long long)pixelOffset + rowBytes * std::llabs(height);
    return data.size() >= needed;
}

} // namespace

void TBitmap::LoadFromFile(const std::string& fileName)
{
    const QString path = QString::fromStdString(fileName);
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw Exception("Cannot open file " + fileName);
    const QByteArray data = file.readAll();
    QImage loaded;
    if (!HasCompleteBmpLayout(data) || !loaded.loadFromData(data, "BMP") || loaded.isNull())
        throw Exception("Bitmap image is not valid");
    loaded = loaded.convertToFormat(QImage::Format_BGR888);
    impl_->image = loaded;
    impl_->width = loaded.width();
    impl_->height = loaded.height();
}

void TBitmap::SaveToFile(const std::string& fileName) const
{
    if (impl_->image.isNull() || !impl_->image.save(QString::fromStdString(fileName), "BMP"))
        throw Exception("Cannot create file " + fileName);
}
