#include "lab/ObjectImages.h"

#include "game/Offering.h"
#include "game/SampleRenderer.h"
#include "images/ImageSet.h"
#include "lab/CommandLine.h"
#include "lab/ImageFile.h"

namespace {

bool IsLetterMode(SampleMode mode)
{
    return mode != SampleMode::Pictures;
}

std::string FileName(ImageKind kind, int object)
{
    return ImageFileName(FilePrefixOf(kind), ObjectRowOf(object), ObjectColumnOf(object));
}

std::unique_ptr<TBitmap> LoadImage(const std::string& directory, ImageKind kind, int object)
{
    auto image = std::make_unique<TBitmap>();
    ReadUnderOpenableName(directory + "/" + FileName(kind, object),
                          [&](const std::string& openableName) { LoadObjectImage(*image, openableName); });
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
    return FileName(UprightKind(IsLetterMode(mode)), object);
}

ObjectImages LoadObjectImages(SampleMode mode, const std::string& directory)
{
    ObjectImages images;
    images.mode = mode;
    const ImageKind candidateKind = UprightKind(IsLetterMode(mode));
    for (int object = 0; object < ObjectCount; ++object) {
        images.candidates[object] = LoadImage(directory, candidateKind, object);
        if (mode == SampleMode::TimesLetters)
            images.timesLetters[object] = LoadImage(directory, SampleSourceKind(true, false), object);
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
