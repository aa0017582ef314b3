#include "lab/ObjectImages.h"

#include "game/Offering.h"
#include "game/SampleRenderer.h"
#include "images/ImageSet.h"
#include "lab/CommandLine.h"

namespace {

// The game's file name prefixes.
constexpr const char* PicturePrefix = "resim_";
constexpr const char* ArialPrefix = "arial_";
constexpr const char* TimesPrefix = "times_";

std::unique_ptr<TBitmap> LoadImage(const std::string& directory, const char* prefix, int object)
{
    auto image = std::make_unique<TBitmap>();
    LoadObjectImage(*image, directory + "/" + ImageFileName(prefix, ObjectRowOf(object), ObjectColumnOf(object)));
    return image;
}

} // namespace

SampleMode ModeOfOptions(bool letters, bool times)
{
    if (times && !letters)
        throw UsageError("--times chooses the typeface of letter samples: it needs --letters");
    if (!letters)
        return SampleMode::Pictures;
    return times ? SampleMode::TimesLetters : SampleMode::ArialLetters;
}

const char* ModeTitle(SampleMode mode)
{
    switch (mode) {
    case SampleMode::Pictures:
        return "pictures";
    case SampleMode::ArialLetters:
        return "Arial letters";
    case SampleMode::TimesLetters:
        return "Times letters against Arial candidates";
    }
    return "";
}

std::string CandidateFileName(SampleMode mode, int object)
{
    const char* prefix = mode == SampleMode::Pictures ? PicturePrefix : ArialPrefix;
    return ImageFileName(prefix, ObjectRowOf(object), ObjectColumnOf(object));
}

ObjectImages LoadObjectImages(SampleMode mode, const std::string& directory)
{
    ObjectImages images;
    images.mode = mode;
    const char* candidatePrefix = mode == SampleMode::Pictures ? PicturePrefix : ArialPrefix;
    for (int object = 0; object < ObjectCount; ++object) {
        images.candidates[object] = LoadImage(directory, candidatePrefix, object);
        if (mode == SampleMode::TimesLetters)
            images.timesLetters[object] = LoadImage(directory, TimesPrefix, object);
    }
    return images;
}

std::string ChooseImageDirectory(const std::string& option)
{
    if (!option.empty())
        return option;
    std::string found = FindImageDirectory();
    if (found.empty())
        throw WorkError("no image set found in the working directory nor in " + FallbackImageDirectory +
                        ": give its directory with --images DIR");
    return found;
}

SampleSource SampleSourceOf(const ObjectImages& images, int object)
{
    const TBitmap& walked = *images.candidates[object];
    const TBitmap& read = images.mode == SampleMode::TimesLetters ? *images.timesLetters[object] : walked;
    return {read.View(), walked.Width(), walked.Height()};
}

void DrawSample(const SampleSource& source, Pose pose, MutablePixelView sample)
{
    FillView(sample, BackgroundColor);
    RenderPose(source.pixels, source.columns, source.rows, pose.angle, ScaleOfStep(pose.scaleStep), sample,
               BackgroundColor);
}
