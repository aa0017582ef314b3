/*
 * Parses one sample's options with BMP output required, loads the mode's images, draws the object
 * in the chosen pose into a fresh SampleSize square, and writes the pixels as a BMP through an
 * OutputFile that is committed at the end.
 */
#include "lab/RenderCommand.h"

#include "images/ObjectSample.h"
#include "lab/ImageOptions.h"
#include "lab/OutputFile.h"
#include "lab/SampleOptions.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"

const char* const RenderHelp = R"(usage: quelvara-lab render --object N --angle A --scale-step S
                           [--letters [--times]] [--images DIR] -o OUT.bmp

Draws the game's sample of object N (0..29, row N / 6, column N % 6) turned
by A degrees (0..359, counter-clockwise) and scaled by (S + 50) / 70 (S
0..54) into a freshly cleared white 200 x 200 sample, exactly as the game
draws it, and writes it as a 24-bit BMP file.

options:
  --object N       the object, 0..29
  --angle A        the angle in whole degrees, 0..359
  --scale-step S   the scale step, 0..54: scale (S + 50) / 70
  -o OUT.bmp       the file to write (its name ends in .bmp)
)";

// The bitmap is cleared to BackgroundColor by DrawSample and returned to the caller, which owns
// it.
std::unique_ptr<TBitmap> RenderSampleImage(const ImageSet& images, ObjectMode mode, int object, Pose pose)
{
    auto sample = std::make_unique<TBitmap>();
    sample->SetSize(SampleSize, SampleSize);
    DrawSample(SampleSourceOf(images, mode, object), pose, sample->MutableView(), BackgroundColor);
    return sample;
}

int RunRenderCommand(const std::vector<std::string>& arguments, std::ostream&, std::ostream&)
{
    const OneSampleCommandOptions options = ParseOneSampleCommand(arguments, "render", BmpFormat, true);
    const ObjectMode mode = options.images.Mode();
    const ImageSet images = LoadModeImages(mode, ChooseImageDirectory(options.images.directory));
    // Dereferencing the object without a check relies on ParseOneSampleCommand having required
    // --object, --angle and --scale-step.
    const auto sample = RenderSampleImage(images, mode, *options.sample.object, options.sample.ChosenPose());
    const PixelView pixels = sample->View();
    OutputFile file(options.output);
    // The QImage wraps the sample's pixels in place, three bytes per pixel in B, G, R order with
    // the bitmap's own stride, so the sample must outlive this write.
    file.WriteImage(QImage(pixels.top, pixels.width, pixels.height, qsizetype(pixels.stride), QImage::Format_BGR888),
                    BmpFormat);
    file.Commit();
    return ExitSuccess;
}
