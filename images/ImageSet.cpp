#include "images/ImageSet.h"

#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/InstalledFiles.h"
#include "platform/SysUtils.h"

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

namespace {

// The file whose presence marks a directory as holding the image set.
constexpr const char* MarkerFile = "resim_0_0.bmp"; // the first picture
constexpr const char* Separator = "/";

std::unique_ptr<TBitmap>& Slot(ImageKind kind, int row, int column)
{
    return ImageSet[static_cast<int>(kind)][row][column];
}

bool HoldsImageSet(const std::string& directory)
{
    return !directory.empty() && FileExists(directory + Separator + MarkerFile);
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
    image.LoadFromFile(fileName);
    if (image.Width() != ImageWidth || image.Height() != ImageHeight)
        throw Exception(fileName + " dosyasının boyutu " + IntToStr(image.Width()) + " x " +
                        IntToStr(image.Height()) + "; resimler " + IntToStr(ImageWidth) + " x " +
                        IntToStr(ImageHeight) + " olmalı");
}

const char* FilePrefixOf(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Picture: return "resim_";
    case ImageKind::ArialLetter: return "arial_";
    case ImageKind::TimesLetter: return "times_";
    default: return nullptr;
    }
}

ImageKind SampleSourceKind(bool letterMode, bool useArial)
{
    if (!letterMode)
        return ImageKind::Picture;
    return useArial ? ImageKind::ArialLetter : ImageKind::TimesLetter;
}

ImageKind UprightKind(bool letterMode)
{
    return letterMode ? ImageKind::ArialLetter : ImageKind::Picture;
}

ImageKind BoundsKind(bool letterMode)
{
    return letterMode ? ImageKind::TimesLetter : ImageKind::Picture;
}

std::string FindImageDirectory()
{
    for (const std::string& candidate : {std::string("."), FallbackImageDirectory})
        if (HoldsImageSet(candidate))
            return candidate;
    return {};
}

std::string ImageFileName(const char* prefix, int row, int column)
{
    return std::string(prefix) + std::to_string(row) + "_" + std::to_string(column) + ".bmp";
}

void ResolveImageDirectory()
{
    std::string candidate = ImageDirectory;
    if (!HoldsImageSet(candidate)) {
        ImageDirectory = FallbackImageDirectory;
        candidate = ImageDirectory;
    }
    if (!HoldsImageSet(candidate))
        candidate = InputBox(std::string(MarkerFile) + " dosyası bulunamadı", "Dizin adı giriniz ", "");
    ImageDirectory = candidate + Separator;
}

namespace {

void LoadFromDirectory(ImageKind kind, int row, int column)
{
    LoadObjectImage(ImageOf(kind, row, column), ImageDirectory + ImageFileName(FilePrefixOf(kind), row, column));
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
