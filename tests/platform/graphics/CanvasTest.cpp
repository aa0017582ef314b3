// The canvas on bitmaps and on a form's surface: single pixels, filled
// rectangles, outlines, lines, copies of images and text, each checked pixel
// by pixel against the rows of the image drawn on.

#include "platform/PixelChecks.h"
#include "platform/desktop/DemoForm.h"

#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test here starts from a fresh bitmap of SurfaceWidth x SurfaceHeight filled with Ground,
// makes one canvas call, and then has PixelsFollow compare each pixel with a rule that gives the
// expected colour at (x, y). Most rules are small lambdas over Inside, so the expected picture is
// written out rather than drawn a second time. CopyResult builds the rule for CopyRect by mapping
// each destination pixel back to its source pixel. Each case makes its own bitmap or form, so no
// case sees what another one drew.
constexpr int SurfaceWidth = 10;
constexpr int SurfaceHeight = 8;
constexpr TColor Ground = 0x202020; // what the surface holds before the call
// These differ from Ground and from each other, so a pixel's colour shows which operation wrote
// it.
constexpr TColor BrushColor = 0x123456;
constexpr TColor PenColor = 0x0000C0;

// Serves both to paint the starting surface and as the expectation that a call left every pixel
// unchanged.
TColor GroundRule(int, int)
{
    return Ground;
}

void MakeSurface(TBitmap& bitmap)
{
    Paint(bitmap, SurfaceWidth, SurfaceHeight, GroundRule);
}

} // namespace

TEST(CanvasTest, NewBitmapCanvasHasWhiteBrushAndBlackPenOfWidthOne)
{
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Canvas()->Brush.Color, clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pen.Color, clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pen.Width, 1);
}

TEST(CanvasTest, FillRectPaintsTheBrushColourInsideTheRectangleClippedToTheSurface)
{
    struct Case {
        const char* name;
        TRect rect;
        TColor brush;
        TColor painted;
    };
    // The painted colour equals the brush except for clBtnFace, which lands as StyleButtonFace().
    // Cases that lie off the surface, are empty or are reversed expect no change, by way of which
    // pixels Inside accepts. For example, {2, 3, 5, 6} paints x 2 to 4 and y 3 to 5, which is nine
    // pixels.
    const Case cases[] = {
        {"inside, right and bottom edges excluded", {2, 3, 5, 6}, BrushColor, BrushColor},
        {"one pixel", {4, 4, 5, 5}, BrushColor, BrushColor},
        {"over the left and top edges", {-3, -2, 4, 3}, BrushColor, BrushColor},
        {"over the right and bottom edges", {7, 5, 20, 20}, BrushColor, BrushColor},
        {"larger than the surface", {-1, -1, SurfaceWidth + 1, SurfaceHeight + 1}, BrushColor, BrushColor},
        {"wholly to the right", {SurfaceWidth, 0, SurfaceWidth + 4, 4}, BrushColor, BrushColor},
        {"wholly above, touching the top edge", {0, -4, 5, 0}, BrushColor, BrushColor},
        {"empty", {5, 5, 5, 8}, BrushColor, BrushColor},
        {"right of left and bottom above top", {6, 6, 3, 4}, BrushColor, BrushColor},
        {"system colour brush", {1, 1, 9, 7}, clBtnFace, StyleButtonFace()},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        MakeSurface(bitmap);
        bitmap.Canvas()->Brush.Color = c.brush;
        bitmap.Canvas()->FillRect(c.rect);
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) { return Inside(c.rect, x, y) ? c.painted : Ground; }))
            << c.name;
    }
}

TEST(CanvasTest, PixelsWrittenAreReadBackAndStoredBlueGreenRed)
{
    struct Case {
        TColor written;
        TColor read;
    };
    // Only the system colour reads back as something other than what was written: clBtnFace
    // becomes the style's button face.
    const Case cases[] = {
        {0x000000, 0x000000},
        {0xFFFFFF, 0xFFFFFF},
        {0x123456, 0x123456},
        {0xFEFFFF, 0xFEFFFF}, // near white stays itself
        {clBtnFace, StyleButtonFace()},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        MakeSurface(bitmap);
        bitmap.Canvas()->SetPixels(3, 2, c.written);
        EXPECT_EQ(bitmap.Canvas()->Pixels(3, 2), c.read) << std::hex << c.written;
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) { return x == 3 && y == 2 ? c.read : Ground; }))
            << std::hex << c.written;
    }

    // 0x123456 stores its low byte 0x56 as red at row[2] and its high byte 0x12 as blue at row[0],
    // so a TColor keeps red lowest while the scan line keeps blue first.
    TBitmap bitmap;
    MakeSurface(bitmap);
    bitmap.Canvas()->SetPixels(0, 0, 0x123456);
    const std::uint8_t* row = bitmap.ScanLine(0);
    EXPECT_EQ(row[0], 0x12); // blue
    EXPECT_EQ(row[1], 0x34); // green
    EXPECT_EQ(row[2], 0x56); // red
}

TEST(CanvasTest, PixelsOutsideTheSurfaceReadWhiteAndIgnoreWrites)
{
    // These include the first column and row past each edge, plus one far point, so off-by-one
    // bounds checks are covered as well.
    const TPoint outside[] = {{-1, 0}, {0, -1}, {SurfaceWidth, 0}, {0, SurfaceHeight}, {SurfaceWidth, SurfaceHeight},
                              {-100000, 100000}};
    TBitmap bitmap;
    MakeSurface(bitmap);
    for (const TPoint& p : outside) {
        EXPECT_EQ(bitmap.Canvas()->Pixels(p.X, p.Y), clWhite) << p.X << ", " << p.Y;
        bitmap.Canvas()->SetPixels(p.X, p.Y, clBlack);
    }
    // Every out-of-range write of clBlack must have been dropped, leaving the whole surface
    // Ground.
    EXPECT_TRUE(PixelsFollow(bitmap, GroundRule));

    // A default bitmap has no pixels; reads on it give white, and neither writes nor fills may
    // give it a size.
    TBitmap empty;
    EXPECT_EQ(empty.Canvas()->Pixels(0, 0), clWhite);
    empty.Canvas()->SetPixels(0, 0, clBlack);
    empty.Canvas()->FillRect({0, 0, 5, 5});
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.Height(), 0);
}

TEST(CanvasTest, RectangleFillsWithTheBrushAndDrawsThePenOutlineAlongItsOutermostPixels)
{
    struct Case {
        TRect rect;
        int penWidth;
    };
    const Case cases[] = {
        {{2, 2, 9, 7}, 1},
        {{2, 2, 9, 7}, 2},
        {{2, 1, 9, 8}, 3},
        {{-2, -2, 5, 5}, 1}, // only the right and bottom edges show
        {{6, 4, 14, 12}, 2}, // only the left and top edges show
        {{3, 3, 4, 4}, 1},   // a single pixel is all outline
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        MakeSurface(bitmap);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Brush.Color = BrushColor;
        canvas.Pen.Color = PenColor;
        canvas.Pen.Width = c.penWidth;
        canvas.Rectangle(c.rect);
        const TRect& r = c.rect;
        const int w = c.penWidth;
        // A pen w wide covers, across a line at v, the pixels v - w/2 to
        // v - w/2 + w - 1; the outline's lines run through the outermost pixels.
        const auto across = [w](int v, int line) { return v >= line - w / 2 && v <= line - w / 2 + w - 1; };
        // Extends a line's span by the same offsets, so the corners of a wide outline are filled.
        const auto along = [w](int v, int first, int last) { return v >= first - w / 2 && v <= last - w / 2 + w - 1; };
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) {
            const bool onOutline =
                ((across(x, r.Left) || across(x, r.Right - 1)) && along(y, r.Top, r.Bottom - 1)) ||
                ((across(y, r.Top) || across(y, r.Bottom - 1)) && along(x, r.Left, r.Right - 1));
            // The outline wins over the brush, and with w above 1 it can lie outside the
            // rectangle, for example column 1 for w = 2 at Left 2.
            if (onOutline)
                return PenColor;
            return Inside(r, x, y) ? BrushColor : Ground;
        })) << "pen width " << w << " rectangle " << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom;
    }
}

TEST(CanvasTest, LineToDrawsWithThePenWidthAndLeavesTheEndPointUndrawn)
{
    struct Case {
        const char* name;
        int penWidth;
        std::vector<TPoint> path; // MoveTo the first point, LineTo the others
        std::vector<TRect> painted;
    };
    // Each painted list follows the half-open rule: 1,2 to 6,2 paints x 1 to 5, and 6,2 to 1,2
    // paints x 2 to 6. With width 2 the band spreads one pixel up or left, also before the start,
    // as in {1, 3, 7, 5}. At a corner the second segment draws (6, 1), the point the first left
    // out.
    const Case cases[] = {
        {"horizontal", 1, {{1, 2}, {6, 2}}, {{1, 2, 6, 3}}},
        {"horizontal, right to left", 1, {{6, 2}, {1, 2}}, {{2, 2, 7, 3}}},
        {"vertical", 1, {{3, 1}, {3, 5}}, {{3, 1, 4, 5}}},
        {"diagonal", 1, {{1, 1}, {5, 5}}, {{1, 1, 2, 2}, {2, 2, 3, 3}, {3, 3, 4, 4}, {4, 4, 5, 5}}},
        {"two segments: the corner belongs to the second", 1, {{1, 1}, {6, 1}, {6, 5}}, {{1, 1, 6, 2}, {6, 1, 7, 5}}},
        {"beyond both sides of the surface", 1, {{-5, 3}, {20, 3}}, {{0, 3, SurfaceWidth, 4}}},
        {"horizontal, width 2: one row above the line", 2, {{2, 4}, {7, 4}}, {{1, 3, 7, 5}}},
        {"vertical, width 2: one column left of the line", 2, {{4, 1}, {4, 5}}, {{3, 0, 5, 5}}},
        {"zero length draws nothing", 2, {{4, 4}, {4, 4}}, {}},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        MakeSurface(bitmap);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Pen.Color = PenColor;
        canvas.Pen.Width = c.penWidth;
        canvas.MoveTo(c.path.front().X, c.path.front().Y);
        for (std::size_t i = 1; i < c.path.size(); ++i)
            canvas.LineTo(c.path[i].X, c.path[i].Y);
        // The pen ends at the last point even when the line is clipped or has zero length.
        EXPECT_EQ(canvas.PenPos(), c.path.back()) << c.name;
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) {
            for (const TRect& area : c.painted)
                if (Inside(area, x, y))
                    return PenColor;
            return Ground;
        })) << c.name;
    }
}

TEST(CanvasTest, DrawCopiesTheWholeBitmapOpaqueAndClipped)
{
    constexpr int SourceWidth = 3;
    constexpr int SourceHeight = 2;
    TBitmap source;
    Paint(source, SourceWidth, SourceHeight, Pattern);
    // With one white pixel in the source, the check also requires Draw to copy white rather than
    // treat it as transparent.
    source.Canvas()->SetPixels(1, 1, clWhite); // white is copied too

    // The places go partly off each side and, at {-3, 0} and {SurfaceWidth, 2}, wholly off the
    // surface.
    const TPoint places[] = {{2, 1}, {0, 0}, {-1, -1}, {SurfaceWidth - 1, SurfaceHeight - 1},
                             {-3, 0}, {SurfaceWidth, 2}};
    for (const TPoint& at : places) {
        TBitmap bitmap;
        MakeSurface(bitmap);
        bitmap.Canvas()->Draw(at.X, at.Y, source);
        const TRect area{at.X, at.Y, at.X + SourceWidth, at.Y + SourceHeight};
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) {
            // For example, at (2, 1) the surface pixel (3, 2) must show source pixel (1, 1), the
            // white one.
            return Inside(area, x, y) ? RowColorAt(source, x - at.X, y - at.Y) : Ground;
        })) << "at " << at.X << ", " << at.Y;
    }

    TBitmap bitmap;
    MakeSurface(bitmap);
    TBitmap empty;
    bitmap.Canvas()->Draw(1, 1, empty);
    // Drawing a bitmap with no pixels leaves the surface unchanged.
    EXPECT_TRUE(PixelsFollow(bitmap, GroundRule));
}

namespace {

// In every case the two rectangles have the same size, so the copy maps pixels one to one with no
// scaling.
struct CopyCase {
    TRect destination;
    TRect source;
};

// What a copy leaves in a destination of SurfaceWidth x SurfaceHeight that
// held Ground, reading the source through `sourcePixel` and `outside`.
PixelRule CopyResult(const CopyCase& c, int sourceWidth, int sourceHeight, const PixelRule& sourcePixel,
                     TColor outside)
{
    // Captures by copy, so the returned rule stays valid after the case and the source rule go out
    // of scope.
    return [=](int x, int y) {
        if (!Inside(c.destination, x, y))
            return Ground;
        // For example, with destination {3, 2, 7, 5} and source {-2, -1, 2, 2}, pixel (3, 2) reads
        // (-2, -1) and so gets outside, while (5, 3) reads (0, 0).
        const int sx = c.source.Left + (x - c.destination.Left);
        const int sy = c.source.Top + (y - c.destination.Top);
        if (sx < 0 || sy < 0 || sx >= sourceWidth || sy >= sourceHeight)
            return outside;
        return sourcePixel(sx, sy);
    };
}

} // namespace

TEST(CanvasTest, CopyRectFromABitmapReadsWhiteBeyondTheSourceBitmap)
{
    constexpr int SourceWidth = 4;
    constexpr int SourceHeight = 3;
    const CopyCase cases[] = {
        {{1, 1, 5, 4}, {0, 0, 4, 3}},     // the whole source
        {{0, 0, 4, 3}, {2, 1, 6, 4}},     // beyond its right and bottom edges
        {{3, 2, 7, 5}, {-2, -1, 2, 2}},   // beyond its left and top edges
        {{0, 0, 3, 3}, {10, 10, 13, 13}}, // wholly beyond it
        {{6, 4, 10, 7}, {0, 0, 4, 3}},    // destination partly outside
    };
    TBitmap source;
    Paint(source, SourceWidth, SourceHeight, Pattern);
    for (const CopyCase& c : cases) {
        TBitmap bitmap;
        MakeSurface(bitmap);
        bitmap.Canvas()->CopyRect(c.destination, *source.Canvas(), c.source);
        // Outside the source bitmap the copy reads white, the same as Pixels does off a surface.
        EXPECT_TRUE(PixelsFollow(bitmap, CopyResult(c, SourceWidth, SourceHeight, Pattern, clWhite)))
            << "source " << c.source.Left << ", " << c.source.Top << ", " << c.source.Right << ", " << c.source.Bottom;
    }
}

TEST(CanvasTest, CopyRectFromAFormReadsTheFormColourBeyondItsClientArea)
{
    constexpr TColor FormContent = 0x0000AA;
    struct Case {
        TColor formColor;
        TColor expectedOutside;
    };
    // The colour beyond the client area follows the form's own colour, resolved as other system
    // colours are.
    const Case colours[] = {{clBtnFace, StyleButtonFace()}, {0x336699, 0x336699}};
    const int right = DemoForm::ExpectedClientWidth;
    const int bottom = DemoForm::ExpectedClientHeight;
    // The first source starts 4 columns and 3 rows before the client area's far corner, so only
    // destination x 0 to 3 with y 0 to 2 reads FormContent. The second starts at (-6, -5), so
    // content begins at destination (6, 5).
    const CopyCase cases[] = {
        {{0, 0, SurfaceWidth, SurfaceHeight},
         {right - 4, bottom - 3, right - 4 + SurfaceWidth, bottom - 3 + SurfaceHeight}},
        {{0, 0, SurfaceWidth, SurfaceHeight}, {-6, -5, -6 + SurfaceWidth, -5 + SurfaceHeight}},
    };
    for (const Case& colour : colours) {
        DemoForm form;
        form.SetColor(colour.formColor);
        form.Canvas()->Brush.Color = FormContent;
        // Fills the whole client area so that every pixel inside it reads FormContent.
        form.Canvas()->FillRect({0, 0, right, bottom});
        for (const CopyCase& c : cases) {
            TBitmap bitmap;
            MakeSurface(bitmap);
            bitmap.Canvas()->CopyRect(c.destination, *form.Canvas(), c.source);
            EXPECT_TRUE(PixelsFollow(bitmap, CopyResult(c, right, bottom, [](int, int) { return FormContent; },
                                                        colour.expectedOutside)))
                << "form colour " << std::hex << colour.formColor << " source " << std::dec << c.source.Left << ", "
                << c.source.Top;
        }
    }
}

TEST(CanvasTest, TextOutCoversExactlyTheTextExtentWithTheBrushColour)
{
    constexpr int Width = 260;
    constexpr int Height = 40;
    constexpr TColor Background = 0x0000FF;
    constexpr TColor TextBrush = 0x00FF00;
    struct Case {
        std::string text;
        TPoint at;
    };
    const Case cases[] = {
        {"Aktif:", {20, 10}},
        {"İçinde değil", {20, 10}},
        {"j", {20, 10}},     // a letter that reaches left of its advance in many fonts
        {"fff", {20, 10}},   // and one that reaches right of it
        {"ĞÜŞİÖÇ", {20, 10}}, // accents above the capitals
        {"FarkKareToplam x 100: ", {-8, -4}},
        {"", {20, 10}},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        Paint(bitmap, Width, Height, [](int, int) { return Background; });
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Brush.Color = TextBrush;
        canvas.Font.Color = clBlack;
        canvas.TextOut(c.at.X, c.at.Y, c.text);
        // The extent comes only from TextWidth and TextHeight, so overhanging glyphs such as j and
        // fff must still stay inside it.
        const TRect extent{c.at.X, c.at.Y, c.at.X + canvas.TextWidth(c.text), c.at.Y + canvas.TextHeight(c.text)};

        // Outside the extent nothing changed; inside it nothing of the old
        // background is left; the text itself is there.
        EXPECT_TRUE(PixelsFollow(bitmap, [&](int x, int y) {
            const TColor actual = RowColorAt(bitmap, x, y);
            if (!Inside(extent, x, y))
                return Background;
            // Inside the extent any pixel still holding Background breaks the rule, because it is
            // expected as TextBrush; every other colour there counts as drawn text.
            return actual == Background ? TextBrush : actual;
        })) << '"' << c.text << '"';
        int textPixels = 0;
        // The bounds are clipped to the bitmap because the extent of the text at {-8, -4} starts
        // off the surface.
        for (int y = std::max(0, extent.Top); y < std::min(Height, extent.Bottom); ++y)
            for (int x = std::max(0, extent.Left); x < std::min(Width, extent.Right); ++x)
                textPixels += RowColorAt(bitmap, x, y) != TextBrush;
        // Some pixel other than the brush must show for non-empty text, and none for the empty
        // string.
        EXPECT_EQ(textPixels > 0, !c.text.empty()) << '"' << c.text << '"';
    }
}

TEST(CanvasTest, TextLinesOfTheFormFontAreSixteenPixelsHigh)
{
    TBitmap bitmap;
    // The bitmap is smaller than the text, so the height does not depend on the surface or on the
    // glyphs being measured.
    bitmap.SetSize(10, 10);
    for (const char* text : {"Aktif:", "İçinde değil", "g"})
        EXPECT_EQ(bitmap.Canvas()->TextHeight(text), 16) << text;
}
