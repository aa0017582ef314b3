/*
 * Loads the images a mode needs through the game's image-set loader and turns its failures into
 * WorkErrors. It also names the mode and a candidate's file for reports, and picks the image
 * directory from the option or else the game's own lookup.
 */
#include "lab/ModeImages.h"

#include "images/ImageDirectory.h"
#include "images/ImageFiles.h"
#include "lab/CommandLine.h"
#include "platform/graphics/Exception.h"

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
    // Reached only for a value outside the three enumerators; reports then show an empty title.
    return "";
}

std::string CandidateFileName(ObjectMode mode, int object)
{
    return ImageFileName(FilePrefixOf(UprightKind(mode)), ObjectRowOf(object), ObjectColumnOf(object));
}

ImageSet LoadModeImages(ObjectMode mode, const std::string& directory)
{
    try {
        return LoadImageKinds(directory + PathSeparator, {UprightKind(mode), SampleSourceKind(mode)});
    } catch (const Exception& error) {
        // The loader's errors and the set's own checks name the file.
        throw WorkError(error.Message());
    }
}

const TBitmap& CandidateImage(const ImageSet& images, ObjectMode mode, int object)
{
    return images.Of(UprightKind(mode), object);
}

std::string ChooseImageDirectory(const std::string& option)
{
    // An empty option means --images was not given.
    if (!option.empty())
        return option;
    std::string found = FindImageDirectory();
    if (found.empty())
        throw WorkError("no image set found in the working directory nor in " + InstalledImageDirectory() +
                        ": give its directory with --images DIR");
    return found;
}
