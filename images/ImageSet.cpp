#include "images/ImageSet.h"

#include "images/ObjectMode.h"
#include "images/ObjectSample.h"
#include "numberformat/NumberText.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"
#include "sample/EmptySamples.h"

#include <optional>

namespace {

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

std::string FileNameOf(const std::string& directory, ImageKind kind, int objectIndex)
{
    return directory + ImageFileName(FilePrefixOf(kind), ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex));
}

// The game measures and compares every image it loads: one without a shape
// pixel has no centroid, and every computer move would fail on it. Nor may
// any pose of a sample drawn from it come out without shape: the game would
// stop on that sample. A sample reads its pixels from this image and walks
// the rows and columns of the upright image of its mode, loaded before it.
void CheckPlayable(const ImageSet& set, ImageKind kind, int objectIndex, const std::string& fileName)
{
    if (!HasShapePixel(set.Of(kind, objectIndex).View()))
        throw Exception(
            WithArguments(Translate("ImageSet", "%1 dosyasında hiç şekil yok: bütün pikselleri beyaz"), {fileName}));
    for (ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
        if (SampleSourceKind(mode) != kind)
            continue;
        if (const std::optional<Pose> pose = FindEmptySample(SampleSourceOf(set, mode, objectIndex)))
            throw Exception(WithArguments(
                Translate("ImageSet", "%1 dosyasındaki şekil çok küçük ya da çok ince: %2 derece döndürülüp %3 ölçeğinde çizilen örnekte hiç şekil pikseli kalmıyor"),
                {fileName, IntToStr(pose->angle), HundredthsText(ScaleOfStep(pose->scaleStep))}));
    }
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

ImageSet LoadImageSet(const std::string& directory)
{
    ImageSet set;
    set.directory_ = directory;
    const auto load = [&](ImageKind kind, int objectIndex) {
        const std::string fileName = FileNameOf(directory, kind, objectIndex);
        LoadObjectImage(set.Of(kind, objectIndex), fileName);
        CheckPlayable(set, kind, objectIndex, fileName);
    };
    for (int column = 0; column < ObjectColumns; ++column) {
        for (int row = 0; row < ObjectRows; ++row) {
            const int object = ObjectIndexOf(row, column);
            for (ImageKind kind : {ImageKind::Picture, ImageKind::PictureSilhouette, ImageKind::ArialLetter,
                                   ImageKind::ArialSilhouette, ImageKind::TimesLetter})
                set.Slot(kind, object) = std::make_unique<TBitmap>();
            load(ImageKind::Picture, object);
            load(ImageKind::ArialLetter, object);
            SizeSilhouette(set.Of(ImageKind::ArialSilhouette, object), set.Of(ImageKind::ArialLetter, object));
            load(ImageKind::TimesLetter, object);
            SizeSilhouette(set.Of(ImageKind::PictureSilhouette, object), set.Of(ImageKind::Picture, object));
        }
    }
    set.credits_ = ReadSetCredits(directory);
    return set;
}

ImageSet LoadImageKinds(const std::string& directory, std::initializer_list<ImageKind> kinds)
{
    ImageSet set;
    set.directory_ = directory;
    for (int object = 0; object < ObjectCount; ++object) {
        for (const ImageKind kind : kinds) {
            std::unique_ptr<TBitmap>& image = set.Slot(kind, object);
            if (image)
                continue; // a kind named twice is read once
            image = std::make_unique<TBitmap>();
            LoadObjectImage(*image, FileNameOf(directory, kind, object));
        }
    }
    return set;
}

void ImageSet::MakeSilhouettes(TColor color)
{
    for (int row = 0; row < ObjectRows; ++row) {
        for (int column = 0; column < ObjectColumns; ++column) {
            PaintSilhouette(Of(ImageKind::PictureSilhouette, row, column), Of(ImageKind::Picture, row, column), color);
            PaintSilhouette(Of(ImageKind::ArialSilhouette, row, column), Of(ImageKind::ArialLetter, row, column), color);
        }
    }
}
