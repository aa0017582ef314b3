// Moments and invariants of images whose values are known: by hand, by exact
// rational arithmetic, or by what moving, turning, scaling and mirroring a
// shape must leave unchanged.

#include "recognition/FusedSums.h"
#include "recognition/MomentPasses.h"
#include "recognition/Moments.h"
#include "recognition/Processor.h"
#include "recognition/SideBySideMoments.h"
#include "recognition/WideExactness.h"
#include "support/ReferenceMoments.h"
#include "support/ShippedImageFiles.h"
#include "support/TestImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

// Failures show the record's values, not its bytes.
void PrintTo(const ShapeMoments& m, std::ostream* out)
{
    *out << std::hexfloat << "{N " << m.pixelCount << ", centroid " << m.centroidX << " " << m.centroidY
         << ", eta02 " << m.eta02 << " eta11 " << m.eta11 << " eta20 " << m.eta20 << " eta03 " << m.eta03
         << " eta12 " << m.eta12 << " eta21 " << m.eta21 << " eta30 " << m.eta30 << ", phi " << m.phi1 << " "
         << m.phi2 << " " << m.phi3 << " " << m.phi4 << " " << m.phi5 << " " << m.phi6 << " " << m.phi7 << "}"
         << std::defaultfloat;
}

namespace {

constexpr PixelColor Black = 0x000000;
// Every test image gets padding bytes after its rows, filled with black: a
// computation that ignores the stride reads them as shape and fails.
constexpr int RowPadding = 3;

struct Pixel {
    int x;
    int y;
};

TestImage ImageWith(int width, int height, const std::vector<Pixel>& shape)
{
    TestImage image(width, height, RowPadding);
    for (const Pixel& p : shape)
        image.Set(p.x, p.y, Black);
    return image;
}

// ---------------------------------------------------------------------------
// Shapes whose moments are worked out by hand. Their values are short binary
// fractions, or one rounding of such a fraction, so they must come out exact.

struct KnownShape {
    std::string name;
    TestImage image;
    ShapeMoments expected;
};

std::vector<KnownShape> KnownShapes()
{
    std::vector<KnownShape> shapes;
    {
        // Five pixels in a row at y = 3, x = 2..6: dx = -2..2, so mu20 = 10 and
        // every other central moment is 0. eta20 = 10 / 5^2.
        ShapeMoments m;
        m.pixelCount = 5;
        m.centroidX = 4;
        m.centroidY = 3;
        m.eta20 = 0.4f;
        m.phi1 = 0.4f;
        m.phi2 = 0.4f * 0.4f;
        shapes.push_back({"PixelRow", ImageWith(10, 6, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}), m});
    }
    {
        // A 4 x 2 rectangle at x 3..6, y 1..2: eta20 = (w^2 - 1) / (12 w h),
        // eta02 = (h^2 - 1) / (12 w h); the third-order moments cancel.
        TestImage image(9, 5, RowPadding);
        image.FillRect(3, 1, 7, 3, Black);
        ShapeMoments m;
        m.pixelCount = 8;
        m.centroidX = 4.5f;
        m.centroidY = 1.5f;
        m.eta20 = 15.0f / 96;
        m.eta02 = 3.0f / 96;
        m.phi1 = 18.0f / 96;
        m.phi2 = (12.0f / 96) * (12.0f / 96);
        shapes.push_back({"Rectangle", image, m});
    }
    {
        // An L: a bar of three pixels down x = 2 and a foot to its right.
        // Centroid (9/4, 9/4); with dx = -1/4, -1/4, -1/4, 3/4 and
        // dy = -5/4, -1/4, 3/4, 3/4 the sums give mu20 = 3/4, mu02 = 11/4,
        // mu11 = 3/4, mu30 = 3/8, mu21 = 3/8, mu12 = -1/8, mu03 = -9/8; N^2 = 16
        // and N^2.5 = 32.
        ShapeMoments m;
        m.pixelCount = 4;
        m.centroidX = 2.25f;
        m.centroidY = 2.25f;
        m.eta02 = 11.0f / 64;
        m.eta11 = 3.0f / 64;
        m.eta20 = 3.0f / 64;
        m.eta03 = -9.0f / 256;
        m.eta12 = -1.0f / 256;
        m.eta21 = 3.0f / 256;
        m.eta30 = 3.0f / 256;
        m.phi1 = 7.0f / 32;
        m.phi2 = 25.0f / 1024;
        m.phi3 = 45.0f / 8192;
        m.phi4 = 5.0f / 8192;
        m.phi5 = 21.0f / 67108864;
        m.phi6 = 7.0f / 262144;
        m.phi7 = -9.0f / 8388608;
        shapes.push_back({"LShape", ImageWith(6, 5, {{2, 1}, {2, 2}, {2, 3}, {3, 3}}), m});
    }
    return shapes;
}

void PrintTo(const KnownShape& shape, std::ostream* out)
{
    *out << shape.name;
}

class KnownShapeTest : public testing::TestWithParam<KnownShape> {};

TEST_P(KnownShapeTest, MomentsMatchHandComputation)
{
    EXPECT_EQ(GetParam().expected, ComputeShapeMoments(GetParam().image.View()));
}

INSTANTIATE_TEST_SUITE_P(Moments, KnownShapeTest, testing::ValuesIn(KnownShapes()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// What counts as shape.

TEST(Moments, OnlyExactWhiteIsBackground)
{
    struct Case {
        PixelColor color;
        int expectedCount;
    };
    for (const Case c : {Case{0xFFFFFE, 1}, Case{0xFEFFFF, 1}, Case{0xFFFEFF, 1}, Case{0x000000, 1},
                         Case{BackgroundColor, 0}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "colour 0x" << c.color);
        TestImage image(7, 5, RowPadding);
        image.Set(3, 2, c.color);
        const ShapeMoments m = ComputeShapeMoments(image.View());
        EXPECT_EQ(c.expectedCount, m.pixelCount);
        if (c.expectedCount == 1) {
            EXPECT_EQ(3.0f, m.centroidX);
            EXPECT_EQ(2.0f, m.centroidY);
        }
    }
}

TEST(Moments, ImageWithoutShapeGivesAllZeroRecord)
{
    TestImage white(20, 10, RowPadding);
    EXPECT_EQ(ShapeMoments{}, ComputeShapeMoments(white.View()));
    EXPECT_EQ(ShapeMoments{}, ComputeShapeMoments(PixelView{}));
}

// ---------------------------------------------------------------------------
// The exact sequence of roundings. The expected values below come from exact
// rational arithmetic that rounds to a 64-bit significand at every operation
// and to 32 bits at every store, in the visiting order of the two passes.

TEST(Moments, BlackSampleBoxFollowsTheRoundingOfEverySum)
{
    TestImage black(200, 200);
    black.Fill(Black);
    const ShapeMoments m = ComputeShapeMoments(black.View());
    EXPECT_EQ(40000, m.pixelCount);
    EXPECT_EQ(99.5f, m.centroidX);
    EXPECT_EQ(99.5f, m.centroidY);

    // Exactly, a square has eta20 = eta02 = (w^2 - 1) / (12 w^2) = 0.08333125
    // and every other moment 0. The 32-bit sums pass 2^24 and round, and the
    // row offsets repeat along a row where the column offsets change, so the
    // two second-order moments come out apart and the third-order ones small
    // but not 0.
    EXPECT_EQ(0x1.5564c8p-4f, m.eta02);
    EXPECT_EQ(0.0f, m.eta11);
    EXPECT_EQ(0x1.55607p-4f, m.eta20);
    EXPECT_EQ(0x1.2db8b2p-31f, m.eta03);
    EXPECT_EQ(-0x1.d34adep-38f, m.eta12);
    EXPECT_EQ(0x1.6dee64p-34f, m.eta21);
    EXPECT_EQ(0x1.49da7ep-40f, m.eta30);
}

// A wedge with a rectangular hole, pixels (x, y) of 120 x 90 with
// 2x + 3y >= 120, x + 4y <= 330, x <= 110, y >= 5, outside 60 <= x < 75,
// 40 <= y < 50: asymmetric, so every invariant is non-zero.
bool InWedge(int x, int y)
{
    const bool inHole = 60 <= x && x < 75 && 40 <= y && y < 50;
    return 2 * x + 3 * y >= 120 && x + 4 * y <= 330 && x <= 110 && y >= 5 && !inHole;
}

TestImage WedgeImage()
{
    TestImage image(120, 90, RowPadding);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (InWedge(x, y))
                image.Set(x, y, Black);
    return image;
}

TEST(Moments, WedgeMatchesExactRoundingToTheLastBit)
{
    ShapeMoments expected;
    expected.pixelCount = 6042;
    expected.centroidX = 0x1.bf7bcep+5f;
    expected.centroidY = 0x1.4252ep+5f;
    expected.eta02 = 0x1.e1ecd8p-5f;
    expected.eta11 = -0x1.6dcecp-5f;
    expected.eta20 = 0x1.458bd0p-3f;
    expected.eta03 = -0x1.8fcdeap-13f;
    expected.eta12 = -0x1.001ad8p-9f;
    expected.eta21 = 0x1.696488p-8f;
    expected.eta30 = -0x1.9dc0dap-11f;
    expected.phi1 = 0x1.be0706p-3f;
    expected.phi2 = 0x1.26f166p-6f;
    expected.phi3 = 0x1.409b48p-12f;
    expected.phi4 = 0x1.2ce01ap-15f;
    expected.phi5 = 0x1.36561ap-31f;
    expected.phi6 = 0x1.194d4p-21f;
    expected.phi7 = 0x1.fe5d44p-29f;
    EXPECT_EQ(expected, ComputeShapeMoments(WedgeImage().View()));
}

TEST(Moments, ShapeBeyond46340PixelsIsNormalisedByExactSquare)
{
    // 250 x 250 = 62500 pixels: N * N = 3906250000 does not fit 32 bits.
    TestImage black(250, 250);
    black.Fill(Black);
    const ShapeMoments m = ComputeShapeMoments(black.View());
    EXPECT_EQ(62500, m.pixelCount);
    const double eta = (250.0 * 250 - 1) / (12.0 * 250 * 250);
    EXPECT_NEAR(eta, m.eta20, 1e-3 * eta);
    EXPECT_NEAR(eta, m.eta02, 1e-3 * eta);
}

// ---------------------------------------------------------------------------
// Invariance: moving, mirroring, turning and scaling the shape.

TestImage Transformed(const TestImage& source, int width, int height, auto sourcePixelOf)
{
    TestImage result(width, height, RowPadding);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [sx, sy] = sourcePixelOf(x, y);
            result.Set(x, y, source.At(sx, sy));
        }
    }
    return result;
}

TestImage UpsideDown(const TestImage& image)
{
    return Transformed(image, image.Width(), image.Height(),
                       [&](int x, int y) { return Pixel{x, image.Height() - 1 - y}; });
}

TestImage TurnedQuarter(const TestImage& image)
{
    return Transformed(image, image.Height(), image.Width(),
                       [&](int x, int y) { return Pixel{y, image.Height() - 1 - x}; });
}

TestImage ScaledTwice(const TestImage& image)
{
    return Transformed(image, 2 * image.Width(), 2 * image.Height(),
                       [](int x, int y) { return Pixel{x / 2, y / 2}; });
}

TestImage Moved(const TestImage& image, int right, int down)
{
    return Transformed(image, image.Width() + right, image.Height() + down, [&](int x, int y) {
        // Pixels uncovered by the move are read from the white corner (0, 0)
        // of the wedge's image.
        return x < right || y < down ? Pixel{0, 0} : Pixel{x - right, y - down};
    });
}

// A value that must stay the same up to the rounding of the float sums: within
// a relative tolerance, with an absolute floor for values near 0. The sums of
// the third-order moments cancel heavily, so their rounding shows in the
// invariants' fifth digit: a tolerance of 1e-4 keeps a wide margin over it.
constexpr double RoundingTolerance = 1e-4;

void ExpectInvariant(float expected, float actual, double relative, const char* what)
{
    EXPECT_NEAR(expected, actual, relative * std::fabs(expected) + 1e-12) << what;
}

TEST(Invariance, UpsideDownKeepsPhi1ToPhi6AndNegatesPhi7)
{
    for (const TestImage& image : {KnownShapes()[2].image, WedgeImage()}) {
        const ShapeMoments upright = ComputeShapeMoments(image.View());
        const ShapeMoments flipped = ComputeShapeMoments(UpsideDown(image).View());
        ASSERT_NE(0.0f, upright.phi7);
        const auto a = Invariants(upright);
        const auto b = Invariants(flipped);
        for (int k = 0; k < InvariantCount - 1; ++k)
            ExpectInvariant(a[k], b[k], RoundingTolerance, ("phi" + std::to_string(k + 1)).c_str());
        ExpectInvariant(-upright.phi7, flipped.phi7, RoundingTolerance, "phi7");
    }
}

TEST(Invariance, MovedShapeKeepsItsInvariants)
{
    const TestImage wedge = WedgeImage();
    const auto a = Invariants(ComputeShapeMoments(wedge.View()));
    const auto b = Invariants(ComputeShapeMoments(Moved(wedge, 37, 11).View()));
    for (int k = 0; k < InvariantCount; ++k)
        ExpectInvariant(a[k], b[k], RoundingTolerance, ("phi" + std::to_string(k + 1)).c_str());
}

TEST(Invariance, TurnedAndScaledShapeKeepsPhi1ToPhi4)
{
    // Turning by a quarter maps pixels onto pixels exactly, so only rounding
    // differs. Doubling makes each pixel a 2 x 2 block, which adds 1 / (16 N)
    // to eta20 and eta02: for the wedge's 6042 pixels about 1e-4 of phi1.
    const TestImage wedge = WedgeImage();
    const auto upright = Invariants(ComputeShapeMoments(wedge.View()));
    struct Case {
        const char* name;
        TestImage image;
        double tolerance;
    };
    for (const Case& c : {Case{"turned", TurnedQuarter(wedge), RoundingTolerance}, Case{"scaled", ScaledTwice(wedge), 1e-3},
                          Case{"turned and scaled", ScaledTwice(TurnedQuarter(wedge)), 1e-3}}) {
        SCOPED_TRACE(c.name);
        const auto changed = Invariants(ComputeShapeMoments(c.image.View()));
        for (int k = 0; k < 4; ++k)
            ExpectInvariant(upright[k], changed[k], c.tolerance, ("phi" + std::to_string(k + 1)).c_str());
    }
}

// ---------------------------------------------------------------------------
// The library's passes skip background a block at a time; they must give the
// same record as the plain pixel-by-pixel computation on any image. The
// widest noise images have column sums beyond 2^24, where the first pass's
// float sums no longer stay exact; those of 256 and 257 columns are the
// widest whose column factors the fused pass finds beforehand and the
// narrowest whose it finds pixel by pixel.

std::vector<std::pair<std::string, TestImage>> VariedImages()
{
    std::vector<std::pair<std::string, TestImage>> images;
    std::mt19937 random(20240611);
    const PixelColor colors[] = {Black, 0xFFFFFE, 0xFEFFFF, 0xFFFEFF, 0x3366CC, 0x7F7F7F};
    const int sizes[][2] = {{1, 1}, {1, 9}, {7, 3}, {8, 8}, {9, 9}, {16, 2}, {17, 5}, {33, 20}, {48, 3}, {65, 4},
                           {100, 80}, {200, 200}, {256, 3}, {257, 3}, {1500, 100}};
    for (double density : {0.02, 0.3, 0.5, 0.97}) {
        for (const auto& size : sizes) {
            TestImage image(size[0], size[1], static_cast<int>(random() % 4));
            std::bernoulli_distribution isShape(density);
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x)
                    if (isShape(random))
                        image.Set(x, y, colors[random() % std::size(colors)]);
            images.emplace_back("noise " + std::to_string(density) + " " + std::to_string(size[0]) + "x" +
                                    std::to_string(size[1]),
                                image);
        }
    }
    for (int angle = 0; angle < 180; angle += 23) {
        TestImage sample(200, 200, 0);
        sample.FillEllipse(99.3, 101.7, 20 + angle / 3.0, 70, angle, 0x3366CC);
        sample.FillEllipse(60, 140, 25, 10, angle, Black);
        images.emplace_back("sample " + std::to_string(angle), sample);
    }
    TestImage black(200, 200);
    black.Fill(Black);
    images.emplace_back("black", black);
    images.emplace_back("wedge", WedgeImage());
    images.emplace_back("wedge turned and scaled", ScaledTwice(TurnedQuarter(WedgeImage())));
    return images;
}

TEST(Moments, FastPassesMatchPlainComputationBitForBit)
{
    for (const auto& [name, image] : VariedImages()) {
        SCOPED_TRACE(name);
        const ShapeMoments expected = ReferenceMoments(image.View());
        EXPECT_EQ(expected, ComputeShapeMoments(image.View()));
    }
}

TEST(Moments, FastPassesMatchPlainComputationOnTheImageSet)
{
    const std::vector<ShippedImage> images = ReadShippedImages(QUELVARA_IMAGE_DIR);
    if (images.empty())
        GTEST_SKIP() << "no image set in " << QUELVARA_IMAGE_DIR;
    for (const ShippedImage& image : images) {
        SCOPED_TRACE(image.name);
        const PixelView view = image.View();
        const ShapeMoments expected = ReferenceMoments(view);
        EXPECT_GT(expected.pixelCount, 0);
        EXPECT_EQ(expected, ComputeShapeMoments(image.View()));
    }
}

// Each way of the second pass that the processor offers and the shape
// qualifies for, by name: the dispatch takes one of them, and each must give
// the plain computation's record on its own.
std::vector<std::pair<std::string, CentralMoments>> EverySecondPass(std::span<const ShapeRun> runs,
                                                                   const Centroid& centroid)
{
    std::vector<std::pair<std::string, CentralMoments>> passes;
    passes.emplace_back("pixel by pixel", SumCentralMomentsPixelByPixel(runs, centroid));
    if (HasAvx2AndFma() && SumsStayNormal(centroid.x, centroid.y))
        passes.emplace_back("fused, checked",
                            SumCentralMomentsFused(runs, centroid, FusedCheck::HalfwaySums));
    if (HasAvx2AndFma() && SecondPassIsExactInWide(runs, centroid))
        passes.emplace_back("fused, proven exact", SumCentralMomentsFused(runs, centroid, FusedCheck::None));
    return passes;
}

// The dispatch takes the fused pass without checks only where the proof
// holds, the checked one where the sums stay normal, and otherwise the pixels
// one by one.
TEST(Moments, EachShapeTakesTheFastestSecondPassItQualifiesFor)
{
    TestImage black(200, 200);
    black.Fill(Black);
    std::vector<ShapeRun> column; // a centroid column of about 2^-20
    for (int y = 0; y <= (1 << 20); ++y)
        column.push_back({y, 0, y == 0 ? 2 : 1});
    struct Case {
        const char* name;
        std::vector<ShapeRun> runs;
        SecondPass withFma;
    };
    std::vector<Case> cases;
    cases.push_back({"black box", {}, SecondPass::FusedProvenExact});
    FindShapeRuns(black.View(), cases.back().runs);
    cases.push_back({"wedge", {}, SecondPass::FusedChecked});
    FindShapeRuns(WedgeImage().View(), cases.back().runs);
    cases.push_back({"centroid too close to zero", column, SecondPass::PixelByPixel});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SecondPass expected = HasAvx2AndFma() ? c.withFma : SecondPass::PixelByPixel;
        EXPECT_EQ(expected, SecondPassFor(c.runs, FindCentroid(c.runs)));
    }
}

TEST(Moments, EverySecondPassMatchesPlainComputation)
{
    std::map<std::string, int> measured;
    const auto expectEveryPassRight = [&](const std::string& name, PixelView image) {
        SCOPED_TRACE(name);
        const ShapeMoments expected = ReferenceMoments(image);
        std::vector<ShapeRun> runs;
        FindShapeRuns(image, runs);
        const Centroid centroid = FindCentroid(runs);
        if (centroid.pixelCount == 0)
            return;
        for (const auto& [pass, mu] : EverySecondPass(runs, centroid)) {
            SCOPED_TRACE(pass);
            EXPECT_EQ(expected, MomentsFromCentralMoments(centroid.pixelCount, centroid.x, centroid.y, mu));
            ++measured[pass];
        }
    };
    for (const auto& [name, image] : VariedImages())
        expectEveryPassRight(name, image.View());
    for (const ShippedImage& image : ReadShippedImages(QUELVARA_IMAGE_DIR))
        expectEveryPassRight(image.name, image.View());
    if (HasAvx2AndFma()) {
        // Both fused ways were taken, the unchecked one on the black box at least.
        EXPECT_GT(measured["fused, checked"], 90);
        EXPECT_GT(measured["fused, proven exact"], 0);
    }
    for (const auto& [pass, count] : measured)
        RecordProperty(pass, count);
}

// ---------------------------------------------------------------------------
// Measured many shapes at once, side by side in the lanes or the fastest way,
// every record must be the one each shape gets alone: whatever the sizes of
// its neighbours in the batch, with empty shapes among them, and in batches
// that do not fill the last group of lanes. The shapes include sums that fall
// halfway between two floats (the black box's centroid lies on a half pixel)
// and ones that reach beyond 2^24.

void ExpectSameAsOneByOne(const std::vector<std::vector<ShapeRun>>& runs)
{
    std::vector<std::span<const ShapeRun>> shapes(runs.begin(), runs.end());
    using Measure = void (*)(std::span<const std::span<const ShapeRun>>, std::span<ShapeMoments>);
    for (const auto& [name, measure] : {std::pair<const char*, Measure>{"side by side", MomentsOfShapesSideBySide},
                                        std::pair<const char*, Measure>{"fastest", MomentsOfShapes}}) {
        SCOPED_TRACE(name);
        std::vector<ShapeMoments> together(shapes.size());
        measure(shapes, together);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE("shape " + std::to_string(i) + " of " + std::to_string(shapes.size()));
            EXPECT_EQ(MomentsOfRuns(shapes[i]), together[i]);
        }
    }
}

TEST(SideBySideMoments, EveryShapeGetsItsOwnRecord)
{
    std::vector<std::vector<ShapeRun>> runs;
    for (const auto& [name, image] : VariedImages()) {
        runs.emplace_back();
        FindShapeRuns(image.View(), runs.back());
    }
    runs.insert(runs.begin() + 3, std::vector<ShapeRun>{}); // an empty shape among them
    runs.push_back({ShapeRun{7, 3, 4}});                     // a single pixel
    for (std::size_t count : {std::size_t{1}, std::size_t{5}, std::size_t{8}, std::size_t{13}, runs.size()}) {
        SCOPED_TRACE("batch of " + std::to_string(count));
        ExpectSameAsOneByOne({runs.begin(), runs.begin() + std::ptrdiff_t(count)});
    }
}

TEST(SideBySideMoments, ShapesOfTheImageSetAndTheirSamplesAsTheLabMeasuresThem)
{
    const std::vector<ShippedImage> images = ReadShippedImages(QUELVARA_IMAGE_DIR);
    if (images.empty())
        GTEST_SKIP() << "no image set in " << QUELVARA_IMAGE_DIR;
    std::vector<std::vector<ShapeRun>> runs;
    for (const ShippedImage& image : images) {
        runs.emplace_back();
        FindShapeRuns(image.View(), runs.back());
    }
    ExpectSameAsOneByOne(runs);
}

TEST(SideBySideMoments, CentroidTooCloseToZeroForTheLanesIsMeasuredOneByOne)
{
    // 2^20 pixels in column 0 and one in column 1: the column centroid is
    // about 2^-20, whose offsets could make a sum smaller than the smallest
    // normal float.
    std::vector<ShapeRun> column;
    for (int y = 0; y <= (1 << 20); ++y)
        column.push_back({y, 0, y == 0 ? 2 : 1});
    ExpectSameAsOneByOne({column, {ShapeRun{0, 5, 9}, ShapeRun{1, 4, 6}}});
}

} // namespace
