// Measuring the sample and the candidates in the running program: the
// records they store, the rows they write under the board, and the commands
// that cannot measure and must leave both record and window as they were.

#include "game/Game.h"
#include "game/ValueRows.h"
#include "game/measuring/SampleFixtures.h"
#include "game/measuring/SurfaceTexts.h"
#include "images/ImageSet.h"
#include "platform/graphics/Exception.h"
#include "support/ProgramFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace sample_fixtures;
using namespace surface_texts;
using ::testing::HasSubstr;

// Everything under the board that the two commands may write on.
constexpr TRect ValueRowsArea{0, SampleRowFrame.Top, 844, CandidateRowsFrame.Bottom};

// Returns the Exception's Message, or a fixed text when nothing is raised, so that a command that
// succeeds fails the HasSubstr checks instead of passing them; other exception types propagate.
std::string MessageOf(const std::function<void()>& command)
{
    try {
        command();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "(nothing raised)";
}

class SampleComparisonTest : public ProgramTest {
protected:
    // A fatal failure in SetUp skips the test body.
    void SetUp() override { ASSERT_TRUE(Start()); }

    // The form's canvas, which the commands write on and the checks read back.
    TCanvas& Surface() { return *Form().Canvas(); }
};

// ---------------------------------------------------------------------------
// The sample's row.

TEST_F(SampleComparisonTest, AWhollyBlackSampleIsMeasuredOverAll200By200Pixels)
{
    PaintSample(TheGame(), [](MutablePixelView sample) { Fill(sample, Black); });
    MeasureSampleAndShowRow();

    // All 200 x 200 pixels are shape: the count is 40000 and each centroid coordinate is the mean
    // of 0..199, (0 + 199) / 2 = 99.5.
    EXPECT_EQ(TheGame().SampleMoments().pixelCount, 40000);
    EXPECT_EQ(TheGame().SampleMoments().centroidX, 99.5f);
    EXPECT_EQ(TheGame().SampleMoments().centroidY, 99.5f);
    // The 99.5 centroid is written as 99, not rounded up to 100.
    ExpectTextsShown(Surface(), {{0, 420, "Aktif:"}, {60, 420, "40000"}, {100, 420, "99"}, {140, 420, "99"}});
    const std::vector<PlacedText> row = SampleRowTexts(TheGame().SampleMoments());
    ExpectTextsShown(Surface(), row);
    ExpectOnlyTextsInFrame(Surface(), SampleRowFrame, row);
}

TEST_F(SampleComparisonTest, TheSampleRowReachesTheScreen)
{
    SampleShowsUpright(ImageOf(ImageKind::Picture, 3, 2));
    MeasureSampleAndShowRow();
    EXPECT_EQ(TheGame().SampleMoments(), ComputeShapeMoments(ImageOf(ImageKind::Picture, 3, 2).View()));

    // Compares the grabbed window with the canvas over the row's frame, so the row must have
    // reached the screen, not only the canvas.
    const QImage screen = gui::GrabClientArea(Form());
    int differing = 0;
    for (int y = SampleRowFrame.Top; y < SampleRowFrame.Bottom; ++y)
        for (int x = SampleRowFrame.Left; x < SampleRowFrame.Right; ++x)
            differing += gui::ColorAt(screen, x, y) != Surface().Pixels(x, y);
    EXPECT_EQ(differing, 0);
}

// An image without shape pixels, or invariants too large to be written as
// integers: the command stops with a message and changes nothing.
struct UnmeasurableSample {
    const char* name;
    std::vector<std::pair<int, int>> shapePixels;
    const char* messagePart;
};

// gtest prints the parameter by its name in failure output instead of as raw bytes.
void PrintTo(const UnmeasurableSample& sample, std::ostream* out)
{
    *out << sample.name;
}

class UnmeasurableSampleTest : public SampleComparisonTest,
                               public ::testing::WithParamInterface<UnmeasurableSample> {};

TEST_P(UnmeasurableSampleTest, RaisesAndLeavesRecordAndRowsAsTheyWere)
{
    // A valid measurement first gives the record and the rows a state to compare against
    // afterwards.
    SampleShowsUpright(ImageOf(ImageKind::Picture, 0, 3));
    MeasureSampleAndShowRow();
    const ShapeMoments before = TheGame().SampleMoments();
    const std::vector<TColor> rowsBefore = PixelsOf(Surface(), ValueRowsArea);

    PaintSample(TheGame(), [](MutablePixelView sample) {
        Fill(sample, White);
        for (const auto& [x, y] : GetParam().shapePixels)
            SetPixel(sample, x, y, Black);
    });
    // Called directly, the exception reaches the test through MessageOf.
    EXPECT_THAT(MessageOf(MeasureSampleAndShowRow), HasSubstr(GetParam().messagePart));
    EXPECT_EQ(TheGame().SampleMoments(), before);
    EXPECT_EQ(PixelsOf(Surface(), ValueRowsArea), rowsBefore);

    // As a button's handler would: the message is shown in an error box and
    // the program goes on.
    dialogs.Clear();
    // Dispatch must turn the exception into an error box; one escaping it would fail the test.
    Application->Dispatch(MeasureSampleAndShowRow);
    ASSERT_EQ(dialogs.Boxes().size(), 1u);
    EXPECT_EQ(dialogs.Boxes()[0].kind, RecordedBox::Kind::Error);
    EXPECT_THAT(dialogs.Boxes()[0].text, HasSubstr(GetParam().messagePart));
    EXPECT_EQ(TheGame().SampleMoments(), before);
    EXPECT_EQ(PixelsOf(Surface(), ValueRowsArea), rowsBefore);
}

// The last argument names each instance after its name field, which must hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Samples, UnmeasurableSampleTest,
    ::testing::Values(UnmeasurableSample{"AllWhite", {}, "Örnek resimde hiç şekil pikseli yok"},
                      // Two pixels in one corner and one in the other: phi3
                      // is about 10^11, and 10^11 x 10^8 passes 2^63.
                      UnmeasurableSample{"ThreeFarApartPixels", {{0, 0}, {1, 0}, {199, 199}}, "tamsayıya çevrilemez"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The candidate rows.

TEST_F(SampleComparisonTest, ACandidateIdenticalToTheSampleShowsRatios999AndNoDifference)
{
    const TBitmap& picture = ImageOf(ImageKind::Picture, 1, 4);
    SampleShowsUpright(picture);
    MeasureSampleAndShowRow();
    // The candidate is the same image the sample was copied from, so its moments equal the
    // sample's and the squared difference is 0.
    const CandidateComparison candidate = CompareAndShowCandidate(1, 4);

    EXPECT_EQ(candidate.CandidateMoments, TheGame().SampleMoments());
    EXPECT_EQ(candidate.FarkKareToplam, 0.0f);
    EXPECT_LE(candidate.OrtOran, 1.0f);
    EXPECT_GT(candidate.OrtOran, 0.999f);

    std::vector<PlacedText> expected{{0, 440, "Yerleş.:"}, {0, 460, "Oran: "},
                                     {200, 480, "FarkKareToplam x 100: 0"}};
    const auto phi = Invariants(TheGame().SampleMoments());
    int inRange = 0;
    // Only invariants between 10^-12 and 10 get a "999" column at x = 60k + 120, e.g. 180 for phi1
    // and 540 for phi7; other columns are not checked.
    for (int k = 1; k <= 7; ++k) {
        if (phi[k - 1] >= 1e-12f && phi[k - 1] <= 10.0f) {
            expected.push_back({60 * k + 120, 460, "999"});
            ++inRange;
        }
    }
    // Ensures at least four ratio columns are actually compared.
    ASSERT_GE(inRange, 4) << "phi1 to phi4 of a picture lie between 10^-12 and 10";
    ExpectTextsShown(Surface(), expected);

    const std::vector<PlacedText> rows = CandidateRowTexts(TheGame().SampleMoments(), candidate.CandidateMoments,
                                                           candidate.OrtOran, candidate.FarkKareToplam);
    // The stored rows must be exactly what CandidateRowTexts builds from the same values.
    EXPECT_EQ(candidate.rows, rows);
    ExpectTextsShown(Surface(), rows);
    ExpectOnlyTextsInFrame(Surface(), CandidateRowsFrame, rows);
}

TEST_F(SampleComparisonTest, InLetterModeWithTimesTheCandidateIsStillTheArialLetter)
{
    gui::ClickControl(*Form().LettersRadioButton); // "Harf"
    ASSERT_TRUE(TheGame().LetterMode());
    // As "Times" leaves it: samples from the Times letters.
    ChangeOptions(TheGame(), [](GameOptions& options) { options.UseArial = false; });

    const ShapeMoments arial = ComputeShapeMoments(ImageOf(ImageKind::ArialLetter, 2, 3).View());
    const ShapeMoments times = ComputeShapeMoments(ImageOf(ImageKind::TimesLetter, 2, 3).View());
    // The two letters must differ, or the check below could not tell which one was measured.
    ASSERT_NE(arial.pixelCount, times.pixelCount);

    // The candidate is still measured from the Arial letter, though the options chose Times.
    EXPECT_EQ(CompareAndShowCandidate(2, 3).CandidateMoments, arial);
    ExpectTextsShown(Surface(), {{60, 440, std::to_string(arial.pixelCount)}});
}

TEST_F(SampleComparisonTest, ACandidateWithoutShapePixelsRaisesAndLeavesEverythingAsItWas)
{
    SampleShowsUpright(ImageOf(ImageKind::Picture, 2, 2));
    MeasureSampleAndShowRow();
    CompareAndShowCandidate(0, 1);
    // The whole game is copied so that == can check below that no part of it changed.
    const Game gameBefore = TheGame();
    const std::vector<TColor> rowsBefore = PixelsOf(Surface(), ValueRowsArea);

    // Blanks the object image itself, so the candidate measures no shape pixels.
    Fill(ImageOf(ImageKind::Picture, 4, 0), White);
    // Wrapped in a lambda because MessageOf takes a command with no arguments.
    EXPECT_THAT(MessageOf([] { CompareAndShowCandidate(4, 0); }),
                HasSubstr("Nesne resminde (4_0) hiç şekil pikseli yok"));
    EXPECT_TRUE(TheGame() == gameBefore);
    EXPECT_EQ(PixelsOf(Surface(), ValueRowsArea), rowsBefore);
}

} // namespace
