/*
 * Loads a mode's object images one file at a time into ObjectImages, indexed by kind and object,
 * and builds a sample source from them. It also names modes and candidate files and chooses the
 * image directory. Each read goes through ReadNamingTheFile, so a failed file is named in the
 * error.
 */
#include "lab/ObjectImages.h"

#include "images/ImageSet.h"
#include "images/ObjectSample.h"
#include "lab/CommandLine.h"
#include "lab/ImageFile.h"

namespace {

std::string FileName(ImageKind kind, int object)
{
    return ImageFileName(FilePrefixOf(kind), ObjectRowOf(object), ObjectColumnOf(object));
}

std::unique_ptr<TBitmap> LoadImage(const std::string& directory, ImageKind kind, int object)
{
    auto image = std::make_unique<TBitmap>();
    // The directory is joined with '/', so it is given without a trailing separator.
    const std::string fileName = directory + "/" + FileName(kind, object);
    ReadNamingTheFile(fileName, [&] { LoadObjectImage(*image, fileName); });
    return image;
}

} // namespace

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
    // Object by object, each object's candidate first: the first file that
    // cannot be read is the one named.
    for (int object = 0; object < ObjectCount; ++object)
        for (const ImageKind kind : {UprightKind(mode), SampleSourceKind(mode)}) {
            // The null check skips a slot already filled, so when both kinds are the same, each
            // file is read only once.
            std::unique_ptr<TBitmap>& image = images.byKind[static_cast<int>(kind)][object];
            if (!image)
                image = LoadImage(directory, kind, object);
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
    // SampleSourceFor chooses the kinds it needs; the lambda only looks each one up for this
    // object.
    return SampleSourceFor(images.mode, [&](ImageKind kind) { return images.Of(kind, object).View(); });
}
