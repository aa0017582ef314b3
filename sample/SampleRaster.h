#pragma once
// The sample as a value: SampleSize x SampleSize pixels of 24 bits, white for
// background, with the fill colour that clearing it paints with. A rendering
// leaves the fill colour at the colour of the last pixel it painted, so a
// sample's next clearing depends on the rendering before it.

#include "pixels/PixelView.h"
#include "sample/SampleRenderer.h"
#include "sample/SampleSource.h"

#include <cstdint>
#include <vector>

class SampleRaster {
public:
    SampleRaster() : pixels_(std::size_t(SampleSize) * SampleSize * BytesPerPixel, 0xFF) {}

    PixelView View() const { return {SampleSize, SampleSize, RowBytes, pixels_.data()}; }
    MutablePixelView MutableView() { return {SampleSize, SampleSize, RowBytes, pixels_.data()}; }

    PixelColor FillColor() const { return fillColor_; }

    // Fills the whole sample with the fill colour.
    void Clear() { FillView(MutableView(), fillColor_); }

    // Draws the source turned and scaled over what the sample holds, walking
    // its columns and rows (RenderPose), and keeps the colour of the last
    // pixel painted as the fill colour.
    void Render(const SampleSource& source, int angleDegrees, float scale)
    {
        fillColor_ = RenderPose(source.pixels, source.columns, source.rows, angleDegrees, scale, MutableView(),
                                fillColor_);
    }

    bool operator==(const SampleRaster&) const = default;

private:
    static constexpr std::ptrdiff_t RowBytes = std::ptrdiff_t(SampleSize) * BytesPerPixel;
    std::vector<std::uint8_t> pixels_;
    PixelColor fillColor_ = BackgroundColor;
};
