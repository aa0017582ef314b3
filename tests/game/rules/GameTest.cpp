// The game's rules played on the game itself, without a window: new games,
// placements to the end of a game, the options, the offers with every draw
// they take, the judgement of a release, and the computer's comparison. What
// the window shows of them is tested through the running program.

#include "game/rules/GameFixture.h"

#include "game/Board.h"
#include "platform/graphics/Exception.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <ostream>
#include <string>

namespace {

using ::testing::HasSubstr;

// The highest object index; the first placement test places every object below it, then this one
// last to end the game.
constexpr int LastObject = ObjectCount - 1;

std::array<int, ObjectCount> Identity()
{
    std::array<int, ObjectCount> identity;
    std::iota(identity.begin(), identity.end(), 0);
    return identity;
}

// The arrangement after the C library's generator, seeded, swaps two cells
// a thousand times in the given arrangement.
std::array<int, ObjectCount> ShuffledBySeed(std::array<int, ObjectCount> arrangement, unsigned seed)
{
    // Reseeding gives the same draw sequence that SeededRandom(seed) hands to the game, and the
    // draws are taken in the game's order: first cell, then second cell. The expected arrangement
    // must therefore be computed after the game has shuffled, because this reseeds the shared C
    // generator.
    std::srand(seed);
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int a = std::rand() % ObjectCount;
        const int b = std::rand() % ObjectCount;
        std::swap(arrangement[a], arrangement[b]);
    }
    return arrangement;
}

int PlacedFlagsSet(const Game& game)
{
    return int(std::count(game.PlacedFlags().begin(), game.PlacedFlags().end(), true));
}

// The sample shows the image upright at its top-left corner, on white: its
// shape pixels lie where they lie in the image, so both measure the same.
void SampleShowsUpright(Game& game, const TBitmap& image)
{
    // Every pixel is first painted white and then overwritten row by row with the image's bytes,
    // so nothing outside the image carries shape.
    PaintSample(game, [&](MutablePixelView sample) {
        FillView(sample, BackgroundColor);
        for (int y = 0; y < image.Height(); ++y)
            std::memcpy(sample.Row(y), image.ScanLine(y), std::size_t(image.Width()) * BytesPerPixel);
    });
    // The moments are recomputed from the sample just painted, so they equal the shown image's own
    // moments. The same object's candidate then differs by exactly zero.
    game.ComputeSampleMoments();
}

// Plays games to their end, by placing every object, until the game number
// is the one given; each new game is shuffled by the generator given.
void PlayUntilGame(Game& game, int gameNumber, const RandomSource& random)
{
    // SetUp leaves the game at number 1. Each pass places all objects, which advances the number,
    // and then restarts the board. Reaching game 3 therefore takes two full games.
    while (game.GameNumber() < gameNumber) {
        PlaceObjects(game, EveryObject());
        game.StartNewGame(random);
    }
}

// ------------------------------------------------------------------ new games

TEST_F(GameTest, ANewGameShufflesTheIdentityAndKeepsTheGameNumberAndTheOptions)
{
    PlayUntilGame(game, 3, SeededRandom(2));
    // Two placements and three changed options give the next StartNewGame something it must clear
    // and something it must keep.
    PlaceObjects(game, {4, 9});
    ChangeOptions(game, [](GameOptions& options) {
        options.RandomArrangement = false;
        options.LetterMode = true;
        options.SoundOn = false;
    });
    ASSERT_EQ(game.PlacedCount(), 2);
    ASSERT_EQ(game.GameNumber(), 3);

    constexpr unsigned Seed = 7;
    // SeededRandom reseeds the C generator when it is made, so ShuffledBySeed(…, Seed) below
    // replays exactly these draws.
    game.StartNewGame(SeededRandom(Seed));

    EXPECT_EQ(game.Arrangement(), ShuffledBySeed(Identity(), Seed)) << "shuffled whatever the option holds";
    EXPECT_EQ(PlacedFlagsSet(game), 0);
    EXPECT_EQ(game.PlacedCount(), 0);
    EXPECT_EQ(game.GameNumber(), 3);
    EXPECT_FALSE(game.RandomArrangement());
    EXPECT_TRUE(game.LetterMode());
    EXPECT_FALSE(game.SoundOn());

    // A ScriptedRandom given no values returns 0 for every draw. Each swap is then cell 0 with
    // cell 0, so the shuffle leaves the identity while every draw is still counted.
    ScriptedRandom counted;
    game.StartNewGame(counted.Source());
    EXPECT_EQ(counted.draws, 2 * ShuffleSwaps);
    EXPECT_EQ(game.Arrangement(), Identity()) << "swaps of a cell with itself change nothing";
}

// ----------------------------------------------------------------- placements

TEST_F(GameTest, EachObjectCountsOnceAndTheThirtiethPlacementEndsTheGame)
{
    // These are placements 1 to 29, one per object 0 to 28. None of them completes the set, so
    // each returns false.
    for (int n = 0; n < LastObject; ++n) {
        game.SetCurrentObject(n);
        EXPECT_FALSE(game.PlaceCurrentObject()) << n;
    }
    EXPECT_EQ(game.PlacedCount(), LastObject);

    // An object placed before can be current again: it counts nothing.
    game.SetCurrentObject(5);
    // Re-placing an already placed object leaves the count and the game number alone.
    EXPECT_FALSE(game.PlaceCurrentObject());
    EXPECT_EQ(game.PlacedCount(), LastObject);
    EXPECT_EQ(game.GameNumber(), 1);

    game.SetCurrentObject(LastObject);
    // Object 29 is the only unplaced one, so this placement completes the set and returns true.
    // The number is advanced at once, but the flags stay set until StartNewGame.
    EXPECT_TRUE(game.PlaceCurrentObject());
    EXPECT_EQ(game.GameNumber(), 2) << "the message names the next game";
    EXPECT_EQ(PlacedFlagsSet(game), ObjectCount) << "the new game is the caller's to start";
}

// ------------------------------------------------------------------- options

TEST_F(GameTest, TheArrangementOptionOrdersTheBoardThenShufflesItAsItStands)
{
    game.SetCurrentObject(8);
    game.PlaceCurrentObject();
    // Game is a value, so this copy is a snapshot to compare against after the toggle.
    const Game before = game;

    // Switching the option off draws nothing. It orders the board to the identity and leaves
    // placements, the current object and the sample as they were.
    ScriptedRandom none;
    game.ToggleArrangement(none.Source());
    EXPECT_FALSE(game.RandomArrangement());
    EXPECT_EQ(game.Arrangement(), Identity());
    EXPECT_EQ(none.draws, 0);
    EXPECT_EQ(game.PlacedFlags(), before.PlacedFlags());
    EXPECT_EQ(game.PlacedCount(), 1);
    EXPECT_EQ(game.CurrentObject(), before.CurrentObject());
    EXPECT_EQ(game.SampleImage(), before.SampleImage());

    std::array<int, ObjectCount> ordered = game.Arrangement();
    std::swap(ordered[0], ordered[1]);
    // A board that differs from the identity shows where the next shuffle starts from.
    game.SwapCells(0, 1);
    ASSERT_EQ(game.Arrangement(), ordered);
    constexpr unsigned Seed = 19;
    // Switching the option back on shuffles the board as it stands. The expected value is computed
    // from ordered, not from Identity().
    game.ToggleArrangement(SeededRandom(Seed));
    EXPECT_TRUE(game.RandomArrangement());
    EXPECT_EQ(game.Arrangement(), ShuffledBySeed(ordered, Seed)) << "not from the identity";
}

TEST_F(GameTest, TheSoundAndObjectTypeOptionsOnlySetTheirFlags)
{
    const Game before = game;
    // Sound starts on. Two toggles and a set/unset of letter mode return every flag to its start,
    // so equality with the snapshot shows nothing else moved.
    game.ToggleSound();
    EXPECT_FALSE(game.SoundOn());
    game.ToggleSound();
    game.SetLetterMode(true);
    EXPECT_TRUE(game.LetterMode());
    game.SetLetterMode(false);
    EXPECT_TRUE(game == before);
}

// -------------------------------------------------------------------- offers

TEST_F(GameTest, ARandomOfferDrawsUntilAnUnplacedObjectThenTheAngleThenTheScale)
{
    PlaceObjects(game, {3, 17});
    // Objects 3 and 17 are placed, so the draws 3, 17 and 3 are rejected and drawn again, and 12
    // is taken. Then come the angle (215) and the scale step (25), six draws in all.
    ScriptedRandom random{3, 17, 3, 12, 215, 25};

    const std::optional<SampleRow> row = game.OfferRandomObject(random.Source());

    ASSERT_TRUE(row);
    EXPECT_EQ(random.draws, 6);
    // Object 12 is at row 2, column 0.
    EXPECT_EQ(game.CurrentObject(), (CurrentObjectRecord{12, 2, 0}));
    EXPECT_EQ(game.SampleAngle(), 215);
    EXPECT_EQ(game.SampleScale(), ScaleOfStep(25));
    // The drop box comes from the upright picture's shape bounds, not from the rotated and scaled
    // sample.
    const ShapeBoundsRect bounds = ShapeBounds(ImageOfObject(ImageKind::Picture, 12).View());
    EXPECT_EQ(game.ObjectBounds(), (TRect{bounds.left, bounds.top, bounds.right, bounds.bottom}));
    EXPECT_EQ(game.SampleMoments(), ComputeShapeMoments(game.SampleImage().View()));
    EXPECT_EQ(*row, SampleRowTexts(game.SampleMoments()));
}

TEST_F(GameTest, WithEveryObjectPlacedAnOfferDrawsNothingAndChangesNothing)
{
    // With all objects placed, the offer finds this before drawing. It returns no row and leaves
    // the game equal to the snapshot.
    PlaceObjects(game, EveryObject());
    const Game before = game;
    ScriptedRandom random{1, 2, 3};
    EXPECT_FALSE(game.OfferRandomObject(random.Source()));
    EXPECT_EQ(random.draws, 0);
    EXPECT_TRUE(game == before);
}

TEST_F(GameTest, SteppingOffersTheNeighbourPlacedOrNotInANewPose)
{
    struct Case {
        int from;
        bool next;
        int to;
    };
    // Every object is placed, so stepping is shown to ignore placed flags. The cases cover
    // wrapping at both ends and the plain neighbours.
    PlaceObjects(game, EveryObject());
    for (const Case c : {Case{0, false, LastObject}, Case{LastObject, true, 0}, Case{12, false, 11},
                         Case{12, true, 13}}) {
        SCOPED_TRACE(::testing::Message() << c.from << (c.next ? " next" : " previous"));
        game.SetCurrentObject(c.from);
        // A step takes only the angle and the scale draws; the object comes from the neighbour.
        ScriptedRandom random{90, 54};
        const SampleRow row = c.next ? game.OfferNextObject(random.Source()) : game.OfferPreviousObject(random.Source());
        EXPECT_EQ(game.CurrentObject().ObjectIndex, c.to);
        EXPECT_EQ(random.draws, 2);
        EXPECT_EQ(game.SampleAngle(), 90);
        EXPECT_EQ(game.SampleScale(), ScaleOfStep(54));
        EXPECT_EQ(row, SampleRowTexts(game.SampleMoments()));
    }
}

TEST_F(GameTest, ChoosingATypefaceDrawsTheKeptPoseAgainAndTheDropTestKeepsTheTimesBox)
{
    game.SetLetterMode(true);
    game.StartNewGame(SeededRandom(3));
    // In letter mode the sample is drawn in Arial by default, yet the drop box below comes from
    // the Times letter.
    game.OfferRandomObject(SeededRandom(4));
    const int object = game.CurrentObject().ObjectIndex;
    const SampleRaster arial = game.SampleImage();
    const ShapeBoundsRect times = ShapeBounds(ImageOfObject(ImageKind::TimesLetter, object).View());
    const TRect timesBox{times.left, times.top, times.right, times.bottom};
    ASSERT_EQ(game.ObjectBounds(), timesBox);

    // Times redraws the same pose in the other typeface, so the pixels change while the drop box
    // does not.
    game.ChooseTypeface(false);
    EXPECT_FALSE(game.UseArial());
    EXPECT_NE(game.SampleImage(), arial);
    EXPECT_EQ(game.ObjectBounds(), timesBox);

    // ChooseTypeface takes no random source. Returning to Arial redraws the kept pose, giving
    // pixel-for-pixel the first sample, and the row is measured from it.
    const SampleRow row = game.ChooseTypeface(true);
    EXPECT_EQ(game.SampleImage(), arial) << "the letters' last pixels are white";
    EXPECT_EQ(game.CurrentObject().ObjectIndex, object);
    EXPECT_EQ(game.ObjectBounds(), timesBox);
    EXPECT_EQ(row, SampleRowTexts(ComputeShapeMoments(arial.View())));
}

TEST_F(GameTest, AnImageWithoutShapeHasTheWholeImageAsItsBounds)
{
    // This blanks the current object's picture in the suite's shared set. Bounds of a shapeless
    // image fall back to the whole image, inclusive on both ends.
    TBitmap& picture = images.Of(ImageKind::Picture, game.CurrentObject().ObjectRow, game.CurrentObject().ObjectColumn);
    FillView(picture.MutableView(), BackgroundColor);
    game.ComputeObjectBounds(game.CurrentObject().ObjectRow, game.CurrentObject().ObjectColumn);
    EXPECT_EQ(game.ObjectBounds(), (TRect{0, 0, ImageWidth - 1, ImageHeight - 1}));
    // The set is static and shared by the suite, so it is reloaded before later tests use it.
    images = LoadShippedImageSet();
}

TEST_F(GameTest, AnUnmeasurableSampleRaisesBeforeAnythingIsStored)
{
    const Game before = game;
    // An all-white sample has no shape pixels to measure.
    PaintSample(game, [](MutablePixelView sample) { FillView(sample, BackgroundColor); });
    try {
        game.ComputeSampleMoments();
        ADD_FAILURE() << "an empty sample was measured";
    } catch (const Exception& error) {
        EXPECT_THAT(error.Message(), HasSubstr("Örnek resimde hiç şekil pikseli yok"));
    }
    // The measurement throws before storing, so the earlier moments survive.
    EXPECT_EQ(game.SampleMoments(), before.SampleMoments());
}

// --------------------------------------------------------------------- drops

struct ReleaseCase {
    // This is the label printed by operator<< below, so a failing parameter is named in the
    // report.
    const char* what;
    int cellOfCurrentObject; // where the current object's silhouette is put
    TPoint pointer;
    // This is the expected judgement: a result, with the cell for Right and Wrong.
    DropOutcome outcome;
};

std::ostream& operator<<(std::ostream& out, const ReleaseCase& c)
{
    return out << c.what;
}

class Releases : public GameTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A release only judges (the game's Release is const): the placement and the
// drag's drawing are the callers'.
TEST_P(Releases, AreJudgedByTheObjectsBoxAtThePointerAndPlaceNothing)
{
    const ReleaseCase& c = GetParam();
    // The current object is moved into the case's cell by swapping that cell with wherever the
    // object lies. The cases put cells 102 by 82 pixels in six columns, so cell 9 (row 1, column
    // 3) has its centre at (3*102+51, 82+41).
    game.SwapCells(c.cellOfCurrentObject, game.CellOfObject(game.CurrentObject().ObjectIndex));

    EXPECT_EQ(game.Release(c.pointer.X, c.pointer.Y), c.outcome);
}

// A cell's centre puts the image one pixel inside the cell; (102, 41) puts the
// box across the grid line between columns 0 and 1.
INSTANTIATE_TEST_SUITE_P(, Releases, ::testing::Values(
    ReleaseCase{"its own cell's centre", 9, {3 * 102 + 51, 82 + 41}, {DropResult::Right, 9}},
    ReleaseCase{"another cell's centre", 9, {51, 41}, {DropResult::Wrong, 0}},
    ReleaseCase{"across cells over the board", 0, {102, 41}, {DropResult::AcrossCells}},
    ReleaseCase{"across cells right of the board", 0, {612, 200}, {DropResult::Nowhere}},
    ReleaseCase{"across cells below the board", 0, {300, 410}, {DropResult::Nowhere}},
    ReleaseCase{"column 6, which would name cell 6", 6, {6 * 102 + 51, 41}, {DropResult::Nowhere}},
    ReleaseCase{"column -1 of row 1, which would name cell 5", 5, {-152, 82 + 41}, {DropResult::AcrossCells}},
    ReleaseCase{"row 5, which would name no cell", 0, {51, 5 * 82 + 41}, {DropResult::Nowhere}}));

// -------------------------------------------------------------- the computer

TEST_F(GameTest, TheComputerComparesEveryObjectInOrderAndChoosesTheSmallestDifference)
{
    const int object = ObjectIndexOf(1, 4);
    game.SetCurrentObject(object);
    // The sample shows object (1,4) itself upright, so its moments match that candidate exactly.
    SampleShowsUpright(game, ImageOfObject(ImageKind::Picture, object));

    // The candidates come back in object index order, so candidates[n] is object n at its row and
    // column.
    const ComputerComparison comparison = game.CompareWithEveryCandidate();

    ASSERT_EQ(comparison.candidates.size(), std::size_t(ObjectCount));
    for (int n = 0; n < ObjectCount; ++n) {
        const CandidateComparison& candidate = comparison.candidates[n];
        EXPECT_EQ(candidate.row, ObjectRowOf(n));
        EXPECT_EQ(candidate.column, ObjectColumnOf(n));
        EXPECT_EQ(candidate.CandidateMoments, ComputeShapeMoments(ImageOfObject(ImageKind::Picture, n).View()));
        EXPECT_EQ(candidate.rows, CandidateRowTexts(game.SampleMoments(), candidate.CandidateMoments, candidate.OrtOran,
                                                    candidate.FarkKareToplam));
    }
    EXPECT_FALSE(comparison.failure);
    // The zero difference makes (1,4) the smallest, and so the computer's choice.
    EXPECT_EQ(comparison.candidates[object].FarkKareToplam, 0.0f);
    EXPECT_EQ(comparison.choice.Row(), 1);
    EXPECT_EQ(comparison.choice.Column(), 4);
    EXPECT_EQ(game.ComputerMessage(comparison.choice), std::nullopt) << "a right choice says nothing";
}

TEST_F(GameTest, AWrongChoiceIsNamedWithThePoseAndTheRightPlace)
{
    game.SetCurrentObject(ObjectIndexOf(1, 4));
    // The current object is (1,4) while the sample shows (2,3). The computer is expected to choose
    // (2,3), and the message names that choice, the pose (angle|scale) and the right place.
    SampleShowsUpright(game, ImageOfObject(ImageKind::Picture, ObjectIndexOf(2, 3)));
    game.SetPose(215, ScaleOfStep(25));

    const ComputerComparison comparison = game.CompareWithEveryCandidate();
    EXPECT_EQ(game.ComputerMessage(comparison.choice),
              "Bilgisayar hata yaptı: (2_3),(215|1.07) doğru yere yerleştiriyorum: (1_4)");
    // A default ComputerChoice stands for no choice, and its message omits a chosen place.
    EXPECT_EQ(game.ComputerMessage(ComputerChoice{}),
              "Bilgisayar hiçbir nesneyi seçemedi: (215|1.07) doğru yere yerleştiriyorum: (1_4)");
}

TEST_F(GameTest, InLetterModeTheCandidatesAreTheArialLettersWhicheverTypefaceIsChosen)
{
    game.SetLetterMode(true);
    // With Times chosen, the candidate is still measured from the Arial letter image.
    ChangeOptions(game, [](GameOptions& options) { options.UseArial = false; });
    const CandidateComparison candidate = game.CompareWithCandidate(2, 3);
    EXPECT_EQ(candidate.CandidateMoments, ComputeShapeMoments(images.Of(ImageKind::ArialLetter, 2, 3).View()));
}

TEST_F(GameTest, AFailedComparisonKeepsTheCandidatesBeforeItAndItsReason)
{
    // This blanks the picture at (2,0), so the comparison stops there. The candidates before it
    // are kept and the failure is stored rather than thrown.
    FillView(images.Of(ImageKind::Picture, 2, 0).MutableView(), BackgroundColor);
    const ComputerComparison comparison = game.CompareWithEveryCandidate();
    // The set is reloaded before the ASSERT below, since a failing ASSERT would leave the test
    // with the shared set damaged.
    images = LoadShippedImageSet();

    EXPECT_EQ(comparison.candidates.size(), std::size_t(ObjectIndexOf(2, 0)));
    ASSERT_TRUE(comparison.failure);
    try {
        // RaiseFailure throws the stored reason, which names the shapeless object.
        comparison.RaiseFailure();
    } catch (const Exception& error) {
        EXPECT_THAT(error.Message(), HasSubstr("Nesne resminde (2_0) hiç şekil pikseli yok"));
    }
}

TEST_F(GameTest, TheCellOfAnObjectIsFoundInTheArrangement)
{
    for (int cell = 0; cell < ObjectCount; ++cell)
        EXPECT_EQ(game.CellOfObject(game.Arrangement()[cell]), cell);
    // A board that is no permutation, which no game lays out, shows object 7
    // nowhere.
    EXPECT_THROW(Board(std::array<int, ObjectCount>{}).CellOfObject(7), Exception);
}

// ------------------------------------------------------------------ a value

TEST_F(GameTest, ACopyPlaysOnAloneAndTheSameDrawsGiveTheSameGame)
{
    // A copy shares no state with the original. Playing the same steps with the same seed on each
    // gives equal games, so the game holds nothing beyond its value and the draws it is given.
    const Game start = game;
    Game copy = game;
    copy.SetCurrentObject(copy.Arrangement()[0]);
    copy.PlaceCurrentObject();
    copy.OfferRandomObject(SeededRandom(5));
    EXPECT_TRUE(game == start) << "the original is untouched";

    game.SetCurrentObject(game.Arrangement()[0]);
    game.PlaceCurrentObject();
    game.OfferRandomObject(SeededRandom(5));
    EXPECT_TRUE(game == copy);
}

} // namespace
