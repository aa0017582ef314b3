/*
 * TBitmap keeps its pixels in an Impl that is also the canvas's drawing target, and Surface hands
 * out a view of them, or an empty view while the bitmap has no pixels. Resizing and loading both
 * build the new buffer apart from the current one and swap it in only when it is complete.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Exception.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Rows padded to whole 32-bit words, as the platforms' own images have them.
std::ptrdiff_t RowBytesFor(int width)
{
    // Example, with 3 bytes a pixel: width 5 gives 15 bytes, rounded up to 16; width 4 gives
    // exactly 12.
    return (std::ptrdiff_t(width) * BytesPerPixel + 3) / 4 * 4;
}

} // namespace

struct TBitmap::Impl : CanvasTarget {
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    std::vector<std::uint8_t> pixels; // empty while width or height is 0
    // The canvas draws through this Impl's Surface.
    TCanvas canvas{*this};

    MutablePixelView Surface() override
    {
        if (pixels.empty())
            return {};
        return {width, height, stride, pixels.data()};
    }

    void Resize(int newWidth, int newHeight)
    {
        newWidth = std::max(0, newWidth);
        newHeight = std::max(0, newHeight);
        if (newWidth == width && newHeight == height)
            return;
        // The new buffer is filled and copied before anything is replaced, so a std::bad_alloc
        // from assign leaves the old pixels, size and stride.
        std::vector<std::uint8_t> resized;
        const std::ptrdiff_t newStride = RowBytesFor(newWidth);
        if (newWidth > 0 && newHeight > 0) {
            resized.assign(std::size_t(newStride) * newHeight, 0xFF);
            const int keepWidth = std::min(width, newWidth);
            const int keepHeight = std::min(height, newHeight);
            // Each row is read with the old stride and written with the new one. The keepWidth
            // check skips the copies when the old bitmap held no pixels.
            for (int y = 0; y < keepHeight && keepWidth > 0; ++y)
                std::memcpy(resized.data() + y * newStride, pixels.data() + y * stride,
                            std::size_t(keepWidth) * BytesPerPixel);
        }
        pixels = std::move(resized);
        width = newWidth;
        height = newHeight;
        stride = newStride;
    }
};

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->width; }
int TBitmap::Height() const { return impl_->height; }
void TBitmap::SetWidth(int width) { impl_->Resize(width, impl_->height); }
void TBitmap::SetHeight(int height) { impl_->Resize(impl_->width, height); }
void TBitmap::SetSize(int width, int height) { impl_->Resize(width, height); }

std::uint8_t* TBitmap::ScanLine(int y) { return impl_->Surface().Row(y); }
const std::uint8_t* TBitmap::ScanLine(int y) const { return View().Row(y); }
std::ptrdiff_t TBitmap::BytesPerLine() const { return impl_->stride; }

TCanvas* TBitmap::Canvas() { return &impl_->canvas; }
const TCanvas* TBitmap::Canvas() const { return &impl_->canvas; }

PixelView TBitmap::View() const
{
    return impl_->Surface().View();
}

MutablePixelView TBitmap::MutableView()
{
    return impl_->Surface();
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    const BgrImage loaded = ReadBmpFile(fileName);
    // Decoding into a separate Impl means a failure leaves the current pixels untouched.
    Impl replaced;
    try {
        replaced.Resize(loaded.width, loaded.height);
    } catch (const std::bad_alloc&) {
        throw ImageReadError(ImageReadFailure::NoMemory, fileName);
    }
    // Decoded rows have no padding, while the bitmap's rows are padded to its stride.
    const std::size_t rowBytes = std::size_t(loaded.width) * BytesPerPixel;
    for (int y = 0; y < loaded.height; ++y)
        std::memcpy(replaced.pixels.data() + y * replaced.stride, loaded.bytes.data() + y * rowBytes, rowBytes);
    // Only the fields are moved, not the Impl, so impl_->canvas stays bound to impl_.
    impl_->pixels = std::move(replaced.pixels);
    impl_->width = replaced.width;
    impl_->height = replaced.height;
    impl_->stride = replaced.stride;
}
