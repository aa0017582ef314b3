#include "lab/ObjectImages.h"

#include "images/ImageSet.h"
#include "lab/CommandLine.h"
#include "lab/ImageFile.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"

namespace {

std::string FileName(ImageKind kind, int object)
{
    return ImageFileName(FilePrefixOf(kind), ObjectRowOf(object), ObjectColumnOf(object));
}

std::unique_ptr<TBitmap> LoadImage(const std::string& directory, ImageKind kind, int object)
{
    auto image = std::make_unique<TBitmap>();
    const std::string fileName = directory + "/" + FileName(kind, object);
    ReadNamingTheFile(fileName, [&] { LoadObjectImage(*image, fileName); });
    return image;
}

} // namespace

ObjectMode ModeOfOptions(bool letters, bool times)
{
    if (times && !letters)
        throw UsageError("--times chooses the typeface of letter samples: it needs --letters");
    if (!letters)
        return ObjectMode::Pictures;
    return times ? ObjectMode::TimesLetters : ObjectMode::ArialLetters;
}

const char* ModeTitle(ObjectMode mode)
{
    switch (mode) {
    case ObjectMode::Pictures:
        return "pictures";
    case ObjectMode::ArialLetters:
        return "Arial letters";
    case ObjectMode::TimesLetters:
        return "Times letters against Arial candidates";
    }
    return "";
}

std::string CandidateFileName(ObjectMode mode, int object)
{
    return FileName(UprightKind(mode), object);
}

ObjectImages LoadObjectImages(ObjectMode mode, const std::string& directory)
{
    ObjectImages images;
    images.mode = mode;
    const ImageKind candidateKind = UprightKind(mode);
    for (int object = 0; object < ObjectCount; ++object) {
        images.candidates[object] = LoadImage(directory, candidateKind, object);
        if (mode == ObjectMode::TimesLetters)
            images.timesLetters[object] = LoadImage(directory, SampleSourceKind(ObjectMode::TimesLetters), object);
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
    const TBitmap& read = images.mode == ObjectMode::TimesLetters ? *images.timesLetters[object] : walked;
    return {read.View(), walked.Width(), walked.Height()};
}

void DrawSample(const SampleSource& source, Pose pose, MutablePixelView sample)
{
    FillView(sample, BackgroundColor);
    RenderPose(source.pixels, source.columns, source.rows, pose.angle, ScaleOfStep(pose.scaleStep), sample,
               BackgroundColor);
}
