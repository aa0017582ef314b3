#include "platform/graphics/Bitmap.h"

#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Exception.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Qt gives a null image where it finds no memory for the pixels; the bitmap
// raises std::bad_alloc instead of drawing into nothing.
QImage NewImage(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

} // namespace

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
            resized = NewImage(newWidth, newHeight);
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

void TBitmap::LoadFromFile(const std::string& fileName)
{
    const BgrImage pixels = ReadBmpFile(fileName);
    QImage loaded;
    try {
        loaded = NewImage(pixels.width, pixels.height);
    } catch (const std::bad_alloc&) {
        throw ImageReadError(ImageReadFailure::NoMemory, fileName);
    }
    const std::size_t rowBytes = std::size_t(pixels.width) * BytesPerPixel;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(loaded.scanLine(y), pixels.bytes.data() + y * rowBytes, rowBytes);
    impl_->image = loaded;
    impl_->width = loaded.width();
    impl_->height = loaded.height();
}

void TBitmap::SaveToFile(const std::string& fileName) const
{
    if (impl_->image.isNull() || !impl_->image.save(QString::fromStdString(fileName), "BMP"))
        throw Exception("Cannot create file " + fileName);
}
