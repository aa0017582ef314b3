// The page's entry for now: the core in the browser. It draws the sample of
// one shipped image in a pose, as the game does, and measures it; the page
// shows the values, which equal the desktop's.

#include "platform/graphics/BitmapFile.h"
#include "platform/graphics/Exception.h"
#include "recognition/Moments.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// The pixel count, centroid and seven invariants of the sample of an image
// file, tab-separated, each float with 9 significant digits; or the error.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quelvara_sample_values(const char* file, int angle, int scaleStep)
{
    static std::string text;
    try {
        const BgrImage image = ReadBmpFile(file);
        const PixelView source{image.width, image.height, std::ptrdiff_t{image.width} * BytesPerPixel,
                               image.bytes.data()};
        std::vector<std::uint8_t> pixels(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
        const MutablePixelView sample{SampleSize, SampleSize, SampleSize * BytesPerPixel, pixels.data()};
        FillView(sample, BackgroundColor);
        RenderPose(source, source.width, source.height, angle, ScaleOfStep(scaleStep), sample, BackgroundColor);
        const ShapeMoments m = ComputeShapeMoments(sample.View());
        text = std::to_string(m.pixelCount);
        for (const float value : {m.centroidX, m.centroidY, m.phi1, m.phi2, m.phi3, m.phi4, m.phi5, m.phi6, m.phi7})
            text += "\t" + Format("%.9g", value);
    } catch (const Exception& error) {
        text = error.Message();
    }
    return text.c_str();
}

int main()
{
    return 0;
}
