// Which pixels show which text: kept in step with what is drawn, carried by
// copies, and its runs forgotten once no pixel shows them.

#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/TextLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<const TextRun> RunOver(const TRect& extent, const std::string& text = "A")
{
    auto run = std::make_shared<TextRun>();
    run->text = text;
    run->extent = extent;
    return run;
}

bool Contains(const TRect& area, int x, int y)
{
    return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}

// The runs every pixel of a layer shows, row by row.
std::vector<const TextRun*> RunsOf(const TextLayer& layer, int width, int height)
{
    std::vector<const TextRun*> runs;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            runs.push_back(layer.RunAt(x, y));
    return runs;
}

} // namespace

TEST(TextLayerTest, PixelsShowTheLastTextWrittenOverThemUntilSomethingElseIs)
{
    TextLayer layer;
    layer.Resize(12, 8);
    const auto first = RunOver({1, 1, 7, 4});
    const auto second = RunOver({4, 2, 10, 5});
    layer.Paint(first->extent, first);
    layer.Paint(second->extent, second);
    layer.Clear({0, 3, 12, 4});

    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            const TextRun* expected = nullptr;
            if (Contains(first->extent, x, y))
                expected = first.get();
            if (Contains(second->extent, x, y))
                expected = second.get();
            if (y == 3)
                expected = nullptr;
            EXPECT_EQ(layer.RunAt(x, y), expected) << x << ", " << y;
        }
    }
    EXPECT_TRUE(layer.Shows({5, 2, 6, 3}));
    EXPECT_FALSE(layer.Shows({0, 3, 12, 4}));
    EXPECT_FALSE(layer.Shows({0, 5, 12, 8}));
}

TEST(TextLayerTest, ACopyCarriesTheTextPixelForPixelAlsoOntoItself)
{
    TextLayer source;
    source.Resize(10, 6);
    const auto run = RunOver({2, 1, 7, 4});
    source.Paint(run->extent, run);

    TextLayer copy;
    copy.Resize(4, 3);
    copy.CopyFrom(source, {3, 2, 7, 5}, {0, 0});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(copy.RunAt(x, y), source.RunAt(3 + x, 2 + y)) << x << ", " << y;

    // Onto itself, over the area it is read from: the pixels read are those
    // before the copy.
    const std::vector<const TextRun*> before = RunsOf(source, 10, 6);
    source.CopyFrom(source, {1, 0, 7, 5}, {3, 1});
    for (int y = 1; y < 6; ++y)
        for (int x = 3; x < 9; ++x)
            EXPECT_EQ(source.RunAt(x, y), before[std::size_t(y - 1) * 10 + (x - 2)]) << x << ", " << y;

    // A copy from an area without text takes the text away.
    copy.CopyFrom(source, {0, 5, 4, 6}, {0, 1});
    EXPECT_FALSE(copy.Shows({0, 1, 4, 2}));
}

TEST(TextLayerTest, RunsNoPixelShowsAreForgottenWhileTheRestStay)
{
    TextLayer layer;
    layer.Resize(20, 4);
    const auto kept = RunOver({0, 0, 1, 1});
    layer.Paint(kept->extent, kept);
    std::weak_ptr<const TextRun> firstOverwritten;
    // Many texts written over one another, as the value rows are over a
    // game: only the last is still shown.
    for (int i = 0; i < 20000; ++i) {
        const auto run = RunOver({2, 0, 12, 2});
        if (i == 0)
            firstOverwritten = run;
        layer.Paint(run->extent, run);
    }
    EXPECT_TRUE(firstOverwritten.expired());
    EXPECT_EQ(layer.RunAt(0, 0), kept.get());
    ASSERT_NE(layer.RunAt(5, 1), nullptr);
    EXPECT_EQ(layer.RunAt(5, 1), layer.RunAt(11, 0));
}

TEST(TextLayerTest, TheCanvasKeepsItInStepWithEveryDrawing)
{
    TBitmap bitmap;
    bitmap.SetSize(60, 20);
    TCanvas& canvas = *bitmap.Canvas();
    TextLayer& layer = *canvas.Target().Text();
    canvas.TextOut(2, 2, "Aktif:");
    const TextRun* written = layer.RunAt(3, 3);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->text, "Aktif:");
    EXPECT_EQ(written->extent, (TRect{2, 2, 2 + canvas.TextWidth("Aktif:"), 2 + canvas.TextHeight("Aktif:")}));

    canvas.SetPixels(3, 3, clRed);
    EXPECT_EQ(layer.RunAt(3, 3), nullptr);
    EXPECT_EQ(layer.RunAt(4, 3), written);
    canvas.FillRect({0, 0, 5, 20});
    EXPECT_EQ(layer.RunAt(4, 3), nullptr);
    EXPECT_EQ(layer.RunAt(5, 3), written);

    // A copy at the same size carries the text; an enlarging one does not.
    TBitmap saved;
    saved.SetSize(10, 10);
    saved.Canvas()->CopyRect({0, 0, 10, 10}, canvas, {5, 2, 15, 12});
    EXPECT_EQ(saved.Canvas()->Target().Text()->RunAt(0, 1), written);
    saved.Canvas()->CopyRect({0, 0, 10, 10}, canvas, {5, 2, 10, 7});
    EXPECT_EQ(saved.Canvas()->Target().Text()->RunAt(0, 1), nullptr);
    // Drawn back, the bitmap's text is text again where it lands.
    saved.Canvas()->CopyRect({0, 0, 10, 10}, canvas, {5, 2, 15, 12});
    canvas.FillRect({0, 0, 60, 20});
    canvas.Draw(5, 2, saved);
    EXPECT_EQ(layer.RunAt(5, 3), written);
}

// A copy whose source rectangle reaches beyond the source's pixels carries
// the text it can read, and leaves no text where it read none, also where
// the target showed text before.
TEST(TextLayerTest, ACopyReachingBeyondItsSourceCarriesOnlyTheTextItReads)
{
    TBitmap source;
    source.SetSize(20, 10);
    source.Canvas()->TextOut(0, 0, "Ab");
    const TextRun* read = source.Canvas()->Target().Text()->RunAt(1, 1);
    ASSERT_NE(read, nullptr);
    TBitmap target;
    target.SetSize(20, 10);
    target.Canvas()->TextOut(0, 0, "Cd");
    const TextLayer& layer = *target.Canvas()->Target().Text();
    ASSERT_NE(layer.RunAt(1, 1), nullptr);

    // Target pixel (x, y) reads source pixel (x - 5, y - 2).
    target.Canvas()->CopyRect({0, 0, 20, 10}, *source.Canvas(), {-5, -2, 15, 8});
    EXPECT_EQ(layer.RunAt(6, 3), read);
    for (const TPoint beyond : {TPoint{1, 1}, TPoint{4, 5}, TPoint{10, 1}})
        EXPECT_EQ(layer.RunAt(beyond.X, beyond.Y), nullptr) << beyond.X << ", " << beyond.Y;
}
