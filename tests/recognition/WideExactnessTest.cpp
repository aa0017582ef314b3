// The proof that a shape's second pass adds exactly in Wide must hold where
// it says so: every addition of such a shape's pass, watched one by one, must
// lose nothing. And it must hold for the shapes the fused pass is fastest on,
// so that they take the pass without checks.

#include "recognition/EvaluationPrecision.h"
#include "recognition/MomentPasses.h"
#include "recognition/WideExactness.h"
#include "support/ReferenceMoments.h"
#include "support/TestImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<ShapeRun> RunsOf(const TestImage& image)
{
    std::vector<ShapeRun> runs;
    FindShapeRuns(image.View(), runs);
    return runs;
}

std::int32_t PixelCountOf(const std::vector<ShapeRun>& runs)
{
    std::int32_t count = 0;
    for (const ShapeRun& run : runs)
        count += run.end - run.begin;
    return count;
}

// The number of the pass's additions whose sum in Wide is not exact, found
// by Knuth's two-sum: the rounding error of a + b is exactly
// (a - (s - bb)) + (b - bb) with s = a + b and bb = s - a.
int InexactAdditions(const std::vector<ShapeRun>& runs, float centroidX, float centroidY)
{
    int inexact = 0;
    const auto add = [&](float& sum, Wide term) {
        const Wide wide = sum + term;
        const Wide fromTerm = wide - sum;
        inexact += (sum - (wide - fromTerm)) + (term - fromTerm) != 0;
        sum = Rounded(wide);
    };
    CentralMoments mu;
    for (const ShapeRun& run : runs)
        for (int x = run.begin; x < run.end; ++x)
            AddReferencePixel(mu, x, run.y, centroidX, centroidY, add);
    return inexact;
}

// A value near `near` with exactly `digits` binary digits after the point.
float WithDigitsAfterPoint(double near, int digits)
{
    const double unit = std::ldexp(1.0, -digits);
    if (digits == 0)
        return static_cast<float>(std::round(near));
    return static_cast<float>((2 * std::floor(near / (2 * unit)) + 1) * unit);
}

struct NamedShape {
    std::string name;
    std::vector<ShapeRun> runs;
};

std::vector<NamedShape> ShapesOfEveryKind()
{
    std::vector<NamedShape> shapes;
    {
        TestImage solid(200, 200);
        solid.Fill(0x000000);
        shapes.push_back({"solid 200x200", RunsOf(solid)});
    }
    {
        TestImage ellipse(200, 200);
        ellipse.FillEllipse(100, 100, 90, 45, 30, 0x3366CC);
        shapes.push_back({"ellipse", RunsOf(ellipse)});
    }
    {
        // A band from the top right to the bottom left: every row's pixels
        // lie on one side of the centroid, so the sums of odd powers of the
        // offsets grow through the whole top half before they shrink back.
        std::vector<ShapeRun> band;
        for (int y = 0; y < 400; ++y)
            band.push_back({y, 399 - y, 399 - y + 40});
        shapes.push_back({"diagonal band", band});
    }
    {
        // A wide thin bar: a large reach from few pixels.
        shapes.push_back({"bar of 5000", {ShapeRun{3, 0, 5000}, ShapeRun{4, 0, 5000}}});
    }
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        std::vector<ShapeRun> runs;
        const int rows = 1 + int(random() % 300);
        for (int y = 0; y < rows; ++y) {
            int x = int(random() % 50);
            while (x < 600 && random() % 4 != 0) {
                const int length = 1 + int(random() % 80);
                runs.push_back({y, x, x + length});
                x += length + 1 + int(random() % 40);
            }
        }
        if (!runs.empty())
            shapes.push_back({"random " + std::to_string(i), runs});
    }
    return shapes;
}

// For each shape and the centroid nearest its own with the most digits after
// the point that the proof still accepts, no addition may lose anything.
TEST(WideExactness, ProvenShapesAddExactlyInWide)
{
    for (const NamedShape& shape : ShapesOfEveryKind()) {
        SCOPED_TRACE(shape.name);
        const Centroid own = FindCentroid(shape.runs);
        Centroid centroid = own;
        int digits = 0;
        for (; digits < 40; ++digits) {
            const Centroid trial{own.pixelCount, WithDigitsAfterPoint(own.x, digits),
                                 WithDigitsAfterPoint(own.y, digits)};
            if (!SecondPassIsExactInWide(shape.runs, trial))
                break;
            centroid = trial;
        }
        ASSERT_GT(digits, 0) << "not even a whole-number centroid is proven exact";
        SCOPED_TRACE(testing::Message() << digits - 1 << " digits after the point: " << centroid.x << ", "
                                        << centroid.y);
        EXPECT_EQ(0, InexactAdditions(shape.runs, centroid.x, centroid.y));
    }
}

// The shapes on which a check of every step costs the most, a solid box and
// a smooth symmetric shape, are proven exact; the shapes whose centroid has
// many digits after the point are not, nor any of more than 2^24 pixels.
TEST(WideExactness, WhichShapesAreProven)
{
    struct Case {
        std::string name;
        std::vector<ShapeRun> runs;
        Centroid centroid;
        bool proven;
    };
    std::vector<Case> cases;
    for (NamedShape& shape : ShapesOfEveryKind()) {
        if (shape.name == "solid 200x200" || shape.name == "ellipse")
            cases.push_back({shape.name, shape.runs, FindCentroid(shape.runs), true});
    }
    {
        // Three pixels: the centroid (1/3, 1/3) has every other digit set.
        const std::vector<ShapeRun> runs{ShapeRun{0, 0, 2}, ShapeRun{1, 0, 1}};
        cases.push_back({"centroid of a third", runs, FindCentroid(runs), false});
    }
    {
        // Whole-number centroids and a reach of 2048 leave room for more
        // pixels than the proof's bound on the growth of a sum allows.
        std::vector<ShapeRun> runs;
        for (int y = 0; y < 4097; ++y)
            runs.push_back({y, 0, 4097});
        cases.push_back({"4097 x 4097, more than 2^24 pixels", runs, Centroid{PixelCountOf(runs), 2048, 2048}, false});
        runs.clear();
        for (int y = 0; y < 4096; ++y)
            runs.push_back({y, 0, 4096});
        cases.push_back({"4096 x 4096, 2^24 pixels", runs, Centroid{PixelCountOf(runs), 2047.5f, 2047.5f}, true});
    }
    cases.push_back({"one pixel", {ShapeRun{5, 7, 8}}, Centroid{1, 7, 5}, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.proven, SecondPassIsExactInWide(c.runs, c.centroid));
    }
}

} // namespace
