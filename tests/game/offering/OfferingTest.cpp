// Offering objects in the running program: "Rasgele", "Bir Önceki", "Bir
// Sonraki", "Arial" and "Times" pressed with the mouse; which object comes,
// the generator's draws, the sample drawn and shown, and the fill colour that
// one rendering leaves to the next clearing.

#include "game/Board.h"
#include "game/Game.h"
#include "game/Offering.h"
#include "game/SampleComparison.h"
#include "game/ValueRows.h"
#include "images/ImageSet.h"
#include "recognition/Moments.h"
#include "sample/SampleRenderer.h"
#include "support/Pixels.h"
#include "support/ProgramFixture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr PixelColor Red = 0x0000FF;
constexpr int LastObject = ObjectCount - 1;

// How many values the generator has given since it was seeded: where its next
// value stands in the sequence the seed starts. Reseeds the generator.
int DrawsSince(unsigned seed)
{
    constexpr int Longest = 10000;
    const int next = std::rand();
    std::srand(seed);
    for (int draws = 0; draws < Longest; ++draws)
        if (std::rand() == next)
            return draws;
    return -1;
}

struct Pose {
    int angle;
    float scale;
};

// The generator replayed from the seed: draws for the object until one that
// is not placed, then the angle, then the scale step.
struct Offer {
    int objectIndex;
    Pose pose;
    int draws;
};

Offer ReplayRandomOffer(unsigned seed)
{
    std::srand(seed);
    Offer offer{};
    do {
        offer.objectIndex = std::rand() % ObjectCount;
        ++offer.draws;
    } while (TheGame().PlacedFlags()[offer.objectIndex]);
    offer.pose.angle = std::rand() % AngleCount;
    offer.pose.scale = ScaleOfStep(std::rand() % ScaleStepCount);
    offer.draws += 2;
    return offer;
}

Pose ReplayPose(unsigned seed)
{
    std::srand(seed);
    const int angle = std::rand() % AngleCount;
    return {angle, ScaleOfStep(std::rand() % ScaleStepCount)};
}

TBitmap& ImageOfObject(ImageKind kind, int objectIndex)
{
    return ImageOf(kind, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex));
}

// What the sample must hold: cleared to the given colour, then the source
// rendered over a walk of the walked image's size.
std::vector<PixelColor> ExpectedSample(const TBitmap& source, const TBitmap& walked, Pose pose,
                                       PixelColor cleared)
{
    TBitmap sample;
    sample.SetSize(SampleSize, SampleSize);
    FillView(sample.MutableView(), cleared);
    RenderPose(source.View(), walked.Width(), walked.Height(), pose.angle, pose.scale, sample.MutableView(),
               cleared);
    return PixelsOf(sample);
}

TRect BoundsOf(const TBitmap& image)
{
    const ShapeBoundsRect bounds = ShapeBounds(image.View());
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

class OfferingTest : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    void ExpectCurrentObject(int objectIndex)
    {
        EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, objectIndex);
        EXPECT_EQ(TheGame().CurrentObject().ObjectRow, objectIndex / ObjectColumns);
        EXPECT_EQ(TheGame().CurrentObject().ObjectColumn, objectIndex % ObjectColumns);
    }

    void ExpectPose(Pose pose)
    {
        EXPECT_EQ(TheGame().SampleAngle(), pose.angle);
        EXPECT_EQ(TheGame().SampleScale(), pose.scale);
    }

    // The picture of the current object in the given pose on a white sample.
    void ExpectPictureSample(int objectIndex, Pose pose)
    {
        const TBitmap& picture = ImageOfObject(ImageKind::Picture, objectIndex);
        EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), ExpectedSample(picture, picture, pose, clWhite));
        EXPECT_EQ(TheGame().ObjectBounds(), BoundsOf(picture));
    }

    // The sample box on the screen shows the sample as it is now.
    void ExpectSampleShown()
    {
        const QImage screen = gui::GrabClientArea(Form());
        const PixelView sample = TheGame().SampleImage().View();
        int differing = 0;
        for (int y = 0; y < SampleSize; ++y)
            for (int x = 0; x < SampleSize; ++x)
                differing += gui::ColorAt(screen, SampleBoxCorner.X + x, SampleBoxCorner.Y + y) != sample.At(x, y);
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(OfferingTest, WithOneObjectLeftRasgeleOffersItEachTimeInANewPose)
{
    constexpr int Left = 17;
    PlaceObjects(TheGame(), EveryObjectBut(Left));
    std::vector<std::pair<int, float>> poses;
    for (unsigned seed : {3u, 4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        const Offer expected = ReplayRandomOffer(seed);
        std::srand(seed);
        gui::ClickControl(*Form().RandomObjectButton);
        ExpectCurrentObject(Left);
        ExpectPose(expected.pose);
        EXPECT_EQ(DrawsSince(seed), expected.draws);
        ExpectPictureSample(Left, expected.pose);
        ExpectSampleShown();
        poses.emplace_back(TheGame().SampleAngle(), TheGame().SampleScale());
    }
    std::sort(poses.begin(), poses.end());
    EXPECT_EQ(std::unique(poses.begin(), poses.end()), poses.end()) << "the five seeds give five poses";
    EXPECT_EQ(TheGame().PlacedCount(), ObjectCount - 1);
    EXPECT_FALSE(TheGame().PlacedFlags()[Left]);
}

TEST_F(OfferingTest, PreviousAndNextStepRoundTheThirtyObjectsPlacedOrNot)
{
    struct Case {
        int from;
        TButton* TForm1::*button;
        int to;
    } cases[] = {
        {0, &TForm1::PreviousObjectButton, LastObject},
        {LastObject, &TForm1::NextObjectButton, 0},
        {12, &TForm1::PreviousObjectButton, 11},
        {12, &TForm1::NextObjectButton, 13},
    };
    PlaceObjects(TheGame(), EveryObject());
    constexpr unsigned Seed = 11;
    const Pose expected = ReplayPose(Seed);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        TheGame().SetCurrentObject(c.from);
        std::srand(Seed);
        gui::ClickControl(*(Form().*c.button));
        ExpectCurrentObject(c.to);
        ExpectPose(expected);
        EXPECT_EQ(DrawsSince(Seed), 2);
        ExpectPictureSample(c.to, expected);
        ExpectSampleShown();
    }
}

TEST_F(OfferingTest, TimesThenArialInLetterModeDrawsTheSameSampleAgainWithoutDrawing)
{
    gui::ClickControl(*Form().LettersRadioButton); // "Harf": a new game of letters
    ASSERT_TRUE(TheGame().LetterMode());
    const int object = TheGame().CurrentObject().ObjectIndex;
    const Pose pose{TheGame().SampleAngle(), TheGame().SampleScale()};
    const TBitmap& arial = ImageOfObject(ImageKind::ArialLetter, object);
    const TBitmap& times = ImageOfObject(ImageKind::TimesLetter, object);
    const std::vector<PixelColor> arialSample = PixelsOf(TheGame().SampleImage().View());
    EXPECT_EQ(arialSample, ExpectedSample(arial, arial, pose, clWhite));
    // The drop test measures the Times letter, whichever typeface is drawn.
    EXPECT_EQ(TheGame().ObjectBounds(), BoundsOf(times));

    constexpr unsigned Seed = 23;
    std::srand(Seed);
    gui::ClickControl(*Form().TimesRadioButton); // "Times"
    EXPECT_FALSE(TheGame().UseArial());
    const std::vector<PixelColor> timesSample = PixelsOf(TheGame().SampleImage().View());
    EXPECT_EQ(timesSample, ExpectedSample(times, arial, pose, clWhite));
    EXPECT_NE(timesSample, arialSample);
    EXPECT_EQ(TheGame().ObjectBounds(), BoundsOf(times));
    ExpectSampleShown();

    gui::ClickControl(*Form().ArialRadioButton); // "Arial"
    EXPECT_TRUE(TheGame().UseArial());
    EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), arialSample);
    EXPECT_EQ(TheGame().ObjectBounds(), BoundsOf(times));
    ExpectCurrentObject(object);
    ExpectPose(pose);
    EXPECT_EQ(DrawsSince(Seed), 0);
    ExpectSampleShown();
}

TEST_F(OfferingTest, InPictureModeEitherTypefaceDrawsThePictureAgain)
{
    const int object = TheGame().CurrentObject().ObjectIndex;
    const Pose pose{TheGame().SampleAngle(), TheGame().SampleScale()};
    const std::vector<PixelColor> before = PixelsOf(TheGame().SampleImage().View());
    constexpr unsigned Seed = 29;
    std::srand(Seed);
    gui::ClickControl(*Form().TimesRadioButton);
    EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), before);
    gui::ClickControl(*Form().ArialRadioButton);
    EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), before);
    ExpectPictureSample(object, pose);
    EXPECT_EQ(DrawsSince(Seed), 0);
}

TEST_F(OfferingTest, ANonWhiteLastPixelColoursTheNextClearing)
{
    const int object = TheGame().CurrentObject().ObjectIndex;
    const Pose pose{TheGame().SampleAngle(), TheGame().SampleScale()};
    TBitmap& picture = ImageOfObject(ImageKind::Picture, object);
    picture.Canvas()->SetPixels(ImageWidth - 1, ImageHeight - 1, Red);

    // The rendering paints the red pixel last and keeps its colour...
    gui::ClickControl(*Form().TimesRadioButton);
    EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), ExpectedSample(picture, picture, pose, clWhite));
    EXPECT_EQ(TheGame().SampleImage().FillColor(), Red);
    // ...so the next clearing fills the whole sample red before the same
    // picture is drawn over it again.
    gui::ClickControl(*Form().ArialRadioButton);
    EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), ExpectedSample(picture, picture, pose, Red));
    EXPECT_EQ(TheGame().SampleImage().View().At(0, 0), Red);
    EXPECT_EQ(SurfacePixel(SampleBoxCorner.X, SampleBoxCorner.Y), Red);
    ExpectSampleShown();

    // An offer of another object clears in red once more; its own last pixel
    // is white, so the offer after it clears in white again.
    PlaceObjects(TheGame(), {object});
    gui::ClickControl(*Form().RandomObjectButton);
    EXPECT_EQ(TheGame().SampleImage().View().At(0, 0), Red);
    EXPECT_EQ(TheGame().SampleImage().FillColor(), clWhite);
    gui::ClickControl(*Form().RandomObjectButton);
    EXPECT_EQ(TheGame().SampleImage().View().At(0, 0), clWhite);
}

TEST_F(OfferingTest, WithEveryObjectPlacedAnOfferChangesNothingAndReturns)
{
    PlaceObjects(TheGame(), EveryObject());
    const CurrentObjectRecord object = TheGame().CurrentObject();
    const Pose pose{TheGame().SampleAngle(), TheGame().SampleScale()};
    const TRect bounds = TheGame().ObjectBounds();
    const std::vector<PixelColor> sample = PixelsOf(TheGame().SampleImage().View());
    constexpr unsigned Seed = 31;
    std::srand(Seed);
    gui::ClickControl(*Form().RandomObjectButton);
    ExpectCurrentObject(object.ObjectIndex);
    ExpectPose(pose);
    EXPECT_EQ(TheGame().ObjectBounds(), bounds);
    EXPECT_EQ(PixelsOf(TheGame().SampleImage().View()), sample);
    EXPECT_EQ(DrawsSince(Seed), 0);
}

TEST_F(OfferingTest, EveryOfferMeasuresTheNewSampleAndWritesItsRow)
{
    // Before each command the row is painted over; the command must measure
    // the sample it has just drawn and write the row again.
    constexpr TRect SampleRow = SampleRowFrame;
    constexpr TColor Paint = 0x3C7A11;
    struct Step {
        const char* name;
        TControl& (*control)(TForm1&);
    } steps[] = {
        {"Rasgele", [](TForm1& form) -> TControl& { return *form.RandomObjectButton; }},
        {"Bir Önceki", [](TForm1& form) -> TControl& { return *form.PreviousObjectButton; }},
        {"Bir Sonraki", [](TForm1& form) -> TControl& { return *form.NextObjectButton; }},
        {"Times", [](TForm1& form) -> TControl& { return *form.TimesRadioButton; }},
        {"Arial", [](TForm1& form) -> TControl& { return *form.ArialRadioButton; }},
    };
    TCanvas& canvas = *Form().Canvas();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const TColor brush = canvas.Brush.Color;
        canvas.Brush.Color = Paint;
        canvas.FillRect(SampleRow);
        canvas.Brush.Color = brush;
        gui::ClickControl(step.control(Form()));
        EXPECT_EQ(TheGame().SampleMoments(), ComputeShapeMoments(TheGame().SampleImage().View()));
        int painted = 0;
        for (int y = SampleRow.Top; y < SampleRow.Bottom; ++y)
            for (int x = SampleRow.Left; x < SampleRow.Right; ++x)
                painted += SurfacePixel(x, y) == Paint;
        EXPECT_EQ(painted, 0);
    }
}

} // namespace
