#pragma once
// The 24-bit bitmap: pixels in memory with a canvas of their own, read from
// and written to BMP files.

#include "pixels/PixelView.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

enum class TPixelFormat { pf24bit };

// A raster of 24-bit pixels; each row reads blue, green, red, row 0 at the top.
class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    int Width() const;
    int Height() const;
    // Changing the size keeps the pixels that stay inside and makes new ones
    // white; a bitmap with a zero width or height holds no pixels. Raises
    // std::bad_alloc, and keeps its old pixels, when there is no memory for
    // the new ones.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return TPixelFormat::pf24bit; }
    void SetPixelFormat(TPixelFormat) {} // the only format there is

    std::uint8_t* ScanLine(int y);
    const std::uint8_t* ScanLine(int y) const;
    std::ptrdiff_t BytesPerLine() const;

    // Reads a BMP file and converts it to 24 bits. Raises ImageReadError (an
    // Exception) with "Cannot open file <name>" when the file cannot be
    // opened, with "Bitmap image is not valid" when its data are no valid
    // BMP, and with "Not enough memory to read file <name>" when there is no
    // memory for it; the bitmap then keeps its old pixels.
    void LoadFromFile(const std::string& fileName);
    // Writes the pixels as a 24-bit BMP file; raises Exception on failure.
    void SaveToFile(const std::string& fileName) const;

    TCanvas* Canvas();
    const TCanvas* Canvas() const;

    PixelView View() const;
    MutablePixelView MutableView();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
