#include "images/ImageSet.h"

#include "images/ObjectMode.h"
#include "images/ObjectSample.h"
#include "numberformat/NumberText.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/InstalledFiles.h"
#include "platform/graphics/SysUtils.h"
#include "platform/graphics/Translation.h"
#include "sample/EmptySamples.h"

#include <optional>

namespace {

// The image set installed with the program, in its data directory; empty
// when that directory is unknown.
std::string InstalledImageDirectory()
{
    const std::string data = InstalledDataDirectory();
    return data.empty() ? data : data + "/quelvara/images";
}

} // namespace

std::unique_ptr<TBitmap> ImageSet[ImageKindCount][ObjectRows][ObjectColumns];
std::string ImageDirectory = ".";
std::string FallbackImageDirectory = InstalledImageDirectory();
SetCredits LoadedSetCredits; // the shipped set's until LoadImageSet

namespace {

std::unique_ptr<TBitmap>& Slot(ImageKind kind, int row, int column)
{
    return ImageSet[static_cast<int>(kind)][row][column];
}

bool HasShapePixel(const PixelView& view)
{
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (view.IsShape(x, y))
                return true;
    return false;
}

// Gives the silhouette its source's size: all white until painted.
void SizeSilhouette(TBitmap& silhouette, const TBitmap& source)
{
    silhouette.SetHeight(source.Height());
    silhouette.SetWidth(source.Width());
}

void PaintSilhouette(TBitmap& silhouette, const TBitmap& source, TColor color)
{
    const PixelView view = source.View();
    TCanvas& canvas = *silhouette.Canvas();
    for (int y = 0; y < silhouette.Height(); ++y)
        for (int x = 0; x < silhouette.Width(); ++x)
            if (view.IsShape(x, y))
                canvas.SetPixels(x, y, color);
}

} // namespace

// Every image is checked for the size that every part of the game is built
// around, so that nothing later reads beyond an image.
void LoadObjectImage(TBitmap& image, const std::string& fileName)
{
    try {
        image.LoadFromFile(fileName);
    } catch (const ImageReadError& error) {
        // The loader names a file it cannot open or has no memory for, but
        // not one whose data are no bitmap: which of the 90 is said here.
        if (error.Failure() != ImageReadFailure::NotValid)
            throw;
        throw Exception(fileName + ": " + error.Message());
    }
    if (image.Width() != ImageWidth || image.Height() != ImageHeight)
        throw Exception(
            WithArguments(Translate("ImageSet", "%1 dosyasının boyutu %2 x %3; resimler %4 x %5 olmalı"),
                          {fileName, IntToStr(image.Width()), IntToStr(image.Height()), IntToStr(ImageWidth),
                           IntToStr(ImageHeight)}));
}

bool HoldsImageSet(const std::string& directory)
{
    return !directory.empty() && FileExists(directory + PathSeparator + MarkerFile);
}

std::string FindImageDirectory()
{
    for (const std::string& candidate : {std::string("."), FallbackImageDirectory})
        if (HoldsImageSet(candidate))
            return candidate;
    return {};
}

namespace {

// The game measures and compares every image it loads: one without a shape
// pixel has no centroid, and every computer move would fail on it. Nor may
// any pose of a sample drawn from it come out without shape: the game would
// stop on that sample. A sample reads its pixels from this image and walks
// the rows and columns of the upright image of its mode, loaded before it.
void LoadFromDirectory(ImageKind kind, int row, int column)
{
    const std::string fileName = ImageDirectory + ImageFileName(FilePrefixOf(kind), row, column);
    TBitmap& image = ImageOf(kind, row, column);
    LoadObjectImage(image, fileName);
    if (!HasShapePixel(image.View()))
        throw Exception(
            WithArguments(Translate("ImageSet", "%1 dosyasında hiç şekil yok: bütün pikselleri beyaz"), {fileName}));
    for (ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
        if (SampleSourceKind(mode) != kind)
            continue;
        const SampleSource source =
            SampleSourceFor(mode, [&](ImageKind of) { return ImageOf(of, row, column).View(); });
        if (const std::optional<Pose> pose = FindEmptySample(source))
            throw Exception(WithArguments(
                Translate("ImageSet", "%1 dosyasındaki şekil çok küçük ya da çok ince: %2 derece döndürülüp %3 ölçeğinde çizilen örnekte hiç şekil pikseli kalmıyor"),
                {fileName, IntToStr(pose->angle), HundredthsText(ScaleOfStep(pose->scaleStep))}));
    }
}

} // namespace

void LoadImageSet()
{
    for (int column = 0; column < ObjectColumns; ++column) {
        for (int row = 0; row < ObjectRows; ++row) {
            for (ImageKind kind : {ImageKind::Picture, ImageKind::PictureSilhouette, ImageKind::ArialLetter,
                                   ImageKind::ArialSilhouette, ImageKind::TimesLetter})
                Slot(kind, row, column) = std::make_unique<TBitmap>();
            LoadFromDirectory(ImageKind::Picture, row, column);
            LoadFromDirectory(ImageKind::ArialLetter, row, column);
            SizeSilhouette(ImageOf(ImageKind::ArialSilhouette, row, column), ImageOf(ImageKind::ArialLetter, row, column));
            LoadFromDirectory(ImageKind::TimesLetter, row, column);
            SizeSilhouette(ImageOf(ImageKind::PictureSilhouette, row, column), ImageOf(ImageKind::Picture, row, column));
        }
    }
    LoadedSetCredits = ReadSetCredits(ImageDirectory);
}

void MakeSilhouettes(TColor color)
{
    for (int row = 0; row < ObjectRows; ++row) {
        for (int column = 0; column < ObjectColumns; ++column) {
            PaintSilhouette(ImageOf(ImageKind::PictureSilhouette, row, column),
                            ImageOf(ImageKind::Picture, row, column), color);
            PaintSilhouette(ImageOf(ImageKind::ArialSilhouette, row, column),
                            ImageOf(ImageKind::ArialLetter, row, column), color);
        }
    }
}
