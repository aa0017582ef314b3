// A teacher's picture becomes the same silhouette whatever format it comes
// in: the paper around the drawing goes, and what the drawing encloses stays,
// whether it was drawn transparent or white; and an SVG is drawn from the
// part of its page that holds the drawing.

#include "imagemaking/PictureFolder.h"
#include "imagemaking/PictureRenderer.h"
#include "images/Objects.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

namespace {

// A clock: a ring with an empty face, and two hands.
constexpr const char* ClockShapes =
    R"(<circle cx="200" cy="200" r="170" fill="none" stroke="#1a3a8a" stroke-width="16"/>
<line x1="200" y1="200" x2="200" y2="80" stroke="#1a3a8a" stroke-width="14" stroke-linecap="round"/>
<line x1="200" y1="200" x2="290" y2="200" stroke="#1a3a8a" stroke-width="14" stroke-linecap="round"/>)";

std::string Svg(const std::string& size, const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">\n" + content + "\n</svg>\n";
}

const std::string Clock = Svg(R"(width="400" height="400" viewBox="0 0 400 400")", ClockShapes);

// Where the face lies in a fitted picture: between the hands and the ring.
constexpr QPoint InTheFace(ImageCentreX - 10, ImageCentreY + 10);

// An exported picture's side, as a drawing program might export the clock.
constexpr int ExportedSide = 400;
// Resampling may move the edge by a pixel here and there.
constexpr double EdgeShare = 0.01;

class PictureSilhouette : public ::testing::Test {
protected:
    QString Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)); }

    void WriteSvg(const std::string& name, const std::string& svg) const
    {
        std::ofstream(Path(name).toStdString()) << svg;
    }

    // The SVG drawn by Qt on a transparent page, as a drawing program
    // exports it.
    static QImage Exported(const std::string& svg)
    {
        QSvgRenderer renderer{QByteArray::fromStdString(svg)};
        QImage image(ExportedSide, ExportedSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }

    static QImage OnWhite(const QImage& drawing)
    {
        QImage paper(drawing.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.drawImage(0, 0, drawing);
        return paper;
    }

    // The image-set picture of the file, as make-set draws it.
    QImage PictureOf(const std::string& name) const
    {
        return FitPicture(ReadPictureDrawing(Path(name)), Path(name));
    }

    QTemporaryDir dir;
};

bool IsShape(const QImage& picture, QPoint at)
{
    return picture.pixel(at) != qRgb(255, 255, 255);
}

int ShapePixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += IsShape(picture, {x, y});
    return count;
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += IsShape(a, {x, y}) != IsShape(b, {x, y});
    return count;
}

// The clock as an SVG with a transparent face, as a PNG with transparency
// and as a JPEG on white paper: the same silhouette, its face part of it.
TEST_F(PictureSilhouette, IsTheSameInEveryFormat)
{
    WriteSvg("clock.svg", Clock);
    const QImage exported = Exported(Clock);
    ASSERT_TRUE(exported.save(Path("clock.png")));
    ASSERT_TRUE(OnWhite(exported).save(Path("clock.jpg"), "JPEG", 90));

    const QImage svg = PictureOf("clock.svg");
    const QImage png = PictureOf("clock.png");
    const QImage jpeg = PictureOf("clock.jpg");
    std::printf("shape pixels: SVG %d, PNG %d, JPEG %d; pixels differing: SVG/PNG %d, SVG/JPEG %d, PNG/JPEG %d\n",
                ShapePixels(svg), ShapePixels(png), ShapePixels(jpeg), DifferentPixels(svg, png),
                DifferentPixels(svg, jpeg), DifferentPixels(png, jpeg));
    const struct {
        const char* format;
        const QImage& picture;
    } pictures[] = {{"SVG", svg}, {"PNG", png}, {"JPEG", jpeg}};
    for (const auto& [format, picture] : pictures) {
        SCOPED_TRACE(format);
        EXPECT_TRUE(IsShape(picture, InTheFace));
        EXPECT_LE(DifferentPixels(picture, svg), EdgeShare * ShapePixels(svg));
    }
}

// Transparency and white are alike on either side of the drawing: a PNG
// whose face is white and whose paper is transparent, and one whose face is
// transparent inside a white disc, give the clock's silhouette too, the
// white disc and the paper around it taken away.
TEST_F(PictureSilhouette, TransparentAndWhiteAreAlikeInsideTheDrawing)
{
    const QImage transparent = Exported(Clock);
    ASSERT_TRUE(transparent.save(Path("transparent-face.png")));
    QImage whiteFace = transparent;
    {
        QPainter painter(&whiteFace);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(ExportedSide / 2.0, ExportedSide / 2.0), 165, 165);
    }
    ASSERT_TRUE(whiteFace.save(Path("white-face.png")));
    const QImage reference = PictureOf("transparent-face.png");
    const QImage picture = PictureOf("white-face.png");
    EXPECT_TRUE(IsShape(picture, InTheFace));
    EXPECT_LE(DifferentPixels(picture, reference), EdgeShare * ShapePixels(reference));
    // The face keeps its white, just off pure white: a dragged clock is not
    // see-through.
    EXPECT_EQ(qGray(picture.pixel(InTheFace)), qGray(reference.pixel(InTheFace)));
}

// The enclosed space is found through the four neighbours that share a
// side: a diamond one pixel wide, drawn without smoothing so that its pixels
// touch only at their corners, and about as large as it is fitted to, still
// encloses its face.
TEST_F(PictureSilhouette, AThinDiagonalOutlineStillEncloses)
{
    constexpr int Side = PictureHeight + 1;
    QImage drawing(Side, Side, QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        painter.setPen(QPen(Qt::black, 0));
        const QPoint diamond[] = {{Side / 2, 0}, {Side - 1, Side / 2}, {Side / 2, Side - 1}, {0, Side / 2}};
        painter.drawPolygon(diamond, 4);
    }
    ASSERT_TRUE(drawing.save(Path("diamond.png")));
    ASSERT_TRUE(OnWhite(drawing).save(Path("diamond.bmp")));
    for (const char* name : {"diamond.png", "diamond.bmp"}) {
        SCOPED_TRACE(name);
        const QImage picture = PictureOf(name);
        EXPECT_TRUE(IsShape(picture, {ImageCentreX, ImageCentreY}));
        // Outside the diamond, the paper is gone.
        EXPECT_FALSE(IsShape(picture, {ImageCentreX - PictureHeight / 3, ImageCentreY - PictureHeight / 3}));
    }
}

// A small drawing on a large SVG page is drawn from the part of the page
// that holds it: the same picture as the drawing on a page of its own size,
// not a few pixels enlarged.
TEST_F(PictureSilhouette, ASmallDrawingOnALargePageIsDrawnAsLargeAsAnyOther)
{
    WriteSvg("clock.svg", Clock);
    WriteSvg("corner.svg", Svg(R"(width="4000" height="3000" viewBox="0 0 4000 3000")",
                               "<g transform=\"translate(3000 200) scale(0.1)\">" + std::string(ClockShapes) + "</g>"));
    const QImage alone = PictureOf("clock.svg");
    const QImage onAPage = PictureOf("corner.svg");
    EXPECT_LE(DifferentPixels(onAPage, alone), EdgeShare * ShapePixels(alone))
        << ShapePixels(onAPage) << " shape pixels against " << ShapePixels(alone);
    // Sharp: the ring's colour reaches into the picture as in the drawing
    // alone, not greyed by enlarging.
    int darkest = 255;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            darkest = std::min(darkest, qGray(onAPage.pixel(x, y)));
    int darkestAlone = 255;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            darkestAlone = std::min(darkestAlone, qGray(alone.pixel(x, y)));
    EXPECT_EQ(darkest, darkestAlone);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt draws off screen: no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
