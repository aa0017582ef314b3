// The computer's placement in the running program, driven by its two buttons:
// what it says, when it says it, where the object goes, and how many objects
// "HEPSİNİ bilgsayar yerleştirsin" places.

#include "game/Board.h"
#include "game/DragDrop.h"
#include "game/Game.h"
#include "game/ValueRows.h"
#include "game/measuring/SampleFixtures.h"
#include "game/measuring/SurfaceTexts.h"
#include "images/ImageSet.h"
#include "recognition/InvariantComparison.h"
#include "support/ImageSetCopy.h"
#include "support/ProgramFixture.h"

#include <gmock/gmock.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace sample_fixtures;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Wrong-choice messages are told apart from the end-of-game message and from errors by this start
// alone.
const std::string WrongChoicePrefix = "Bilgisayar hata yaptı: (";

class ComputerPlacementTest : public ProgramTest {
protected:
    static const TBitmap& Picture(int objectIndex)
    {
        return ImageOf(ImageKind::Picture, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex));
    }

    // Compares the object's board cell with its own picture. This tells whether the object has
    // been drawn on its own cell.
    bool CellShowsItsPicture(int objectIndex) { return CellShows(CellOf(objectIndex), Picture(objectIndex)); }

    // Makes the object current with its upright picture as the sample, so the
    // computer's best candidate is known: the picture of the sample.
    static void OfferUpright(int objectIndex, int sampleObjectIndex)
    {
        // The order is fixed: set the current object, draw the upright picture as the sample, then
        // measure it and write its row. The computer compares against the moments measured last.
        TheGame().SetCurrentObject(objectIndex);
        SampleShowsUpright(Picture(sampleObjectIndex));
        MeasureSampleAndShowRow();
    }

    // Counts the objects whose placed flag is false, which is independent of PlacedCount, so the
    // two can be checked against each other.
    static int Unplaced() { return int(std::count(TheGame().PlacedFlags().begin(), TheGame().PlacedFlags().end(), false)); }

    void ClickButton5() { gui::ClickControl(*Form().ComputerPlacesButton); }
    void ClickButton6() { gui::ClickControl(*Form().ComputerPlacesAllButton); }

    // Keeps only the wrong-choice texts, in the order the boxes were recorded.
    std::vector<std::string> WrongChoiceMessages() const
    {
        std::vector<std::string> wrong;
        for (const std::string& text : dialogs.Messages())
            if (text.starts_with(WrongChoicePrefix))
                wrong.push_back(text);
        return wrong;
    }
};

TEST_F(ComputerPlacementTest, AWrongChoiceIsToldBeforeTheObjectIsPlacedOnItsOwnCell)
{
    ASSERT_TRUE(Start());
    const int object = ObjectIndexOf(1, 4);
    OfferUpright(object, ObjectIndexOf(2, 3));
    // Angle 215 and step 25 (75/70) give the "(215|1.07)" in the expected message.
    TheGame().SetPose(215, ScaleOfStep(25)); // 75/70
    ASSERT_FALSE(TheGame().PlacedFlags()[object]);
    dialogs.Clear();

    // This starts true, so if no box opens and the callback never runs, the EXPECT_FALSE below
    // fails.
    bool placedWhileMessageOpen = true;
    // The callback runs while the box is open, recording whether the object was already drawn
    // before the player saw the message.
    dialogs.whileOpen = [&](const RecordedBox&) { placedWhileMessageOpen = CellShowsItsPicture(object); };
    ClickButton5();

    EXPECT_THAT(dialogs.Messages(),
                ElementsAre("Bilgisayar hata yaptı: (2_3),(215|1.07) doğru yere yerleştiriyorum: (1_4)"));
    EXPECT_FALSE(placedWhileMessageOpen);
    EXPECT_TRUE(CellShowsItsPicture(object));
    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_EQ(TheGame().PlacedCount(), 1);
    // After placing, the game offers an object whose flag is still false.
    EXPECT_FALSE(TheGame().PlacedFlags()[TheGame().CurrentObject().ObjectIndex]) << "the next object is offered";
}

TEST_F(ComputerPlacementTest, ARightChoiceShowsNothing)
{
    ASSERT_TRUE(Start());
    const int object = ObjectIndexOf(3, 1);
    OfferUpright(object, object);
    dialogs.Clear();
    ClickButton5();

    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_TRUE(CellShowsItsPicture(object));
    EXPECT_EQ(TheGame().PlacedCount(), 1);
}

TEST_F(ComputerPlacementTest, OfTwoIdenticalImagesTheEarlierObjectIsChosen)
{
    // An image set in which object 7 (row 1, column 1) has object 2's picture.
    ImageSetCopy images;
    // Object 7's picture file is replaced with a copy of object 2's, so two candidates measure the
    // same.
    images.Remove("resim_1_1.bmp");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(images.File("resim_0_2.bmp")),
                            QString::fromStdString(images.File("resim_1_1.bmp"))));
    ASSERT_TRUE(Start({.fallbackDirectory = images.Path()}));
    const int earlier = ObjectIndexOf(0, 2);
    const int later = ObjectIndexOf(1, 1);

    OfferUpright(later, later);
    dialogs.Clear();
    ClickButton5();
    // Even when the sample is object 7's own picture, the tie goes to the lower index (0_2). That
    // is a wrong choice, and the object is still put on (1_1).
    EXPECT_THAT(dialogs.Messages(), ElementsAre(StartsWith("Bilgisayar hata yaptı: (0_2),(")));
    EXPECT_THAT(dialogs.Messages()[0], HasSubstr("yerleştiriyorum: (1_1)"));

    // Offering the earlier object with its own picture chooses it, so no message appears.
    OfferUpright(earlier, earlier);
    dialogs.Clear();
    ClickButton5();
    EXPECT_TRUE(dialogs.Boxes().empty());
}

TEST_F(ComputerPlacementTest, TheCandidateRowsEndShowingTheLastObjectComparedNotTheChosenOne)
{
    ASSERT_TRUE(Start());
    OfferUpright(ObjectIndexOf(0, 1), ObjectIndexOf(0, 1));
    const ShapeMoments sample = TheGame().SampleMoments();
    // The picture at row 4, column 5 is compared last.
    const ShapeMoments last = ComputeShapeMoments(ImageOf(ImageKind::Picture, 4, 5).View());
    // A different pixel count makes the last candidate's row differ from the chosen one's, so the
    // canvas check below can tell them apart.
    ASSERT_NE(last.pixelCount, sample.pixelCount);

    // There is one comparison per object, in object order. The choice is taken from all of them,
    // not from the last one.
    const ComputerComparison comparison = TheGame().CompareWithEveryCandidate();
    ASSERT_EQ(comparison.candidates.size(), std::size_t(ObjectCount));
    const CandidateComparison& compared = comparison.candidates.back();
    const float ortOran = ComputeOrtOran(sample, last);
    const float farkKareToplam = ComputeFarkKareToplam(sample, last);
    EXPECT_EQ(compared.CandidateMoments, last);
    EXPECT_EQ(compared.OrtOran, ortOran);
    EXPECT_EQ(compared.FarkKareToplam, farkKareToplam);
    EXPECT_EQ(comparison.choice.Row(), 0);
    EXPECT_EQ(comparison.choice.Column(), 1);

    ClickButton5();
    // After the click, the canvas shows the rows for the last candidate compared, even though
    // object (0_1) was chosen.
    surface_texts::ExpectTextsShown(*Form().Canvas(), CandidateRowTexts(sample, last, ortOran, farkKareToplam));
}

TEST_F(ComputerPlacementTest, TheLastDragPositionIsKept)
{
    ASSERT_TRUE(Start());
    // A drag that drew the object at (321, 123) and ended there.
    ThePainter().StartDrag();
    ThePainter().DragObjectTo(TheGame(), 321 + ImageCentreX, 123 + ImageCentreY);
    ThePainter().EndDrag();
    // The drag must have ended at the drawn position before the computer's placement, so the check
    // below shows the placement leaves it unchanged.
    ASSERT_EQ(ThePainter().LastDragPosition(), (TPoint{321, 123}));
    ClickButton5();
    EXPECT_EQ(ThePainter().LastDragPosition(), (TPoint{321, 123}));
}

// The state a new game's offer leaves: the object, its pose, the arrangement
// and where the random generator stands.
struct OfferState {
    int object;
    int angle;
    float scale;
    std::vector<int> arrangement;
    // The next value the generator gives stands for its position. Reading it uses up a draw, but
    // both states being compared read it the same way.
    int nextRandom;
    bool operator==(const OfferState&) const = default;
};

OfferState OfferStateNow()
{
    return {TheGame().CurrentObject().ObjectIndex, TheGame().SampleAngle(), TheGame().SampleScale(),
            std::vector<int>(TheGame().Arrangement().begin(), TheGame().Arrangement().end()), std::rand()};
}

TEST_F(ComputerPlacementTest, TheLastUnplacedObjectEndsTheGameWithExactlyOneNewOffer)
{
    ASSERT_TRUE(Start());
    const int last = ObjectIndexOf(2, 5);
    PlaceObjects(TheGame(), EveryObjectBut(last));
    OfferUpright(last, last);
    dialogs.Clear();

    constexpr unsigned Seed = 4242;
    std::srand(Seed);
    // Placing the last object ends the game and starts game 2, including the offer of its first
    // object.
    ClickButton5();
    const OfferState afterPlacement = OfferStateNow();

    EXPECT_THAT(dialogs.Messages(), ElementsAre("Hepsi Yerleştirildi... 2. Oyun"));
    EXPECT_EQ(TheGame().GameNumber(), 2);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    EXPECT_EQ(Unplaced(), ObjectCount);

    // A new game from the same point of the generator: its one offer must be
    // exactly where the placement left the game.
    std::srand(Seed);
    // Replaying the new game from the same seed must reach the same state. This shows the
    // placement made exactly one new-game offer and no extra draws.
    Form1->Session().NewGame();
    EXPECT_EQ(afterPlacement, OfferStateNow());
}

TEST_F(ComputerPlacementTest, AllFromAFreshGameMakes30PassesAndEndsTheGameOnTheLast)
{
    ASSERT_TRUE(Start());
    int filledWhenGameEnded = -1;
    int wrongToldBeforePlacing = 0;
    dialogs.whileOpen = [&](const RecordedBox& box) {
        // When the end message is open, count how many cells already show their picture. All 30
        // should be filled before the new game clears the board.
        if (box.text.starts_with("Hepsi Yerleştirildi")) {
            filledWhenGameEnded = 0;
            for (int o = 0; o < ObjectCount; ++o)
                filledWhenGameEnded += CellShowsItsPicture(o);
            return;
        }
        std::smatch placedAt;
        // Takes the single-digit row and column of the target cell from the end of the message.
        const std::regex target(R"(yerleştiriyorum: \((\d)_(\d)\)$)");
        if (std::regex_search(box.text, placedAt, target))
            wrongToldBeforePlacing +=
                !CellShowsItsPicture(ObjectIndexOf(std::stoi(placedAt[1]), std::stoi(placedAt[2])));
    };
    ClickButton6();

    std::vector<std::string> endings;
    for (const std::string& text : dialogs.Messages())
        if (!text.starts_with(WrongChoicePrefix))
            endings.push_back(text);
    EXPECT_THAT(endings, ElementsAre("Hepsi Yerleştirildi... 2. Oyun"));
    // The end message must be the last box. A box after it would mean a pass had run into game 2.
    EXPECT_EQ(dialogs.Messages().back(), "Hepsi Yerleştirildi... 2. Oyun") << "no pass runs into the new game";
    EXPECT_EQ(filledWhenGameEnded, ObjectCount);
    // Every wrong-choice message was shown before its object was drawn.
    EXPECT_EQ(wrongToldBeforePlacing, int(WrongChoiceMessages().size()));
    EXPECT_EQ(TheGame().GameNumber(), 2);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    EXPECT_EQ(Unplaced(), ObjectCount);
    // The count varies with the random offers, so it is recorded in the test output rather than
    // checked.
    RecordProperty("WrongChoiceMessages", int(WrongChoiceMessages().size()));
}

TEST_F(ComputerPlacementTest, AllWithSomePlacedMakesOnlyThePassesLeft)
{
    ASSERT_TRUE(Start());
    constexpr int AlreadyPlaced = 10;
    // Ten single placements leave 20 objects, so "all" must make exactly 20 passes.
    for (int n = 0; n < AlreadyPlaced; ++n)
        ClickButton5();
    ASSERT_EQ(TheGame().PlacedCount(), AlreadyPlaced);
    dialogs.Clear();

    ClickButton6();
    // One pass fewer would leave the game unended; one more would place the
    // new game's first object.
    EXPECT_EQ(dialogs.Messages().back(), "Hepsi Yerleştirildi... 2. Oyun");
    EXPECT_EQ(TheGame().GameNumber(), 2);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
}

TEST_F(ComputerPlacementTest, AReplacedObjectIsNotCountedAgainAndLeavesOneObjectForThePlayer)
{
    ASSERT_TRUE(Start());
    const int first = TheGame().CurrentObject().ObjectIndex;
    ClickButton5();
    ASSERT_EQ(TheGame().PlacedCount(), 1);
    // The player steps back to the object already placed.
    OfferUpright(first, first);
    dialogs.Clear();

    // With one object placed, 29 passes are made. The pass on the already placed object adds
    // nothing, so 29 objects end up placed and one is left unplaced.
    ClickButton6(); // 29 passes, the first of them on the placed object
    EXPECT_EQ(TheGame().PlacedCount(), ObjectCount - 1);
    EXPECT_EQ(Unplaced(), 1);
    EXPECT_FALSE(TheGame().PlacedFlags()[TheGame().CurrentObject().ObjectIndex]) << "the one left is offered";
    EXPECT_EQ(TheGame().GameNumber(), 1);
    // No end-of-game message may appear, only wrong-choice messages.
    for (const std::string& text : dialogs.Messages())
        EXPECT_THAT(text, StartsWith(WrongChoicePrefix));
}

TEST_F(ComputerPlacementTest, AFailedComparisonEndsAllPassesBeforeAnythingIsPlaced)
{
    ASSERT_TRUE(Start());
    ClickButton5();
    const int placedBefore = TheGame().PlacedCount();
    const CurrentObjectRecord current = TheGame().CurrentObject();
    // The board pixels are saved so that any drawing made by a pass before the error would show up
    // below.
    const std::vector<TColor> boardBefore = surface_texts::PixelsOf(*Form().Canvas(), {0, 0, BoardWidth, BoardHeight});
    // Object (2_0)'s picture is filled white, so comparing against it fails.
    Fill(ImageOf(ImageKind::Picture, 2, 0), White);
    dialogs.Clear();

    ClickButton6();
    // The failure shows a single error box, and no later pass opens another.
    ASSERT_EQ(dialogs.Boxes().size(), 1u) << "one error, and no pass after it";
    EXPECT_EQ(dialogs.Boxes()[0].kind, RecordedBox::Kind::Error);
    EXPECT_THAT(dialogs.Boxes()[0].text, HasSubstr("(2_0)"));
    EXPECT_EQ(TheGame().PlacedCount(), placedBefore);
    EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, current.ObjectIndex);
    // The board is unchanged, so nothing was drawn before the error stopped the passes.
    EXPECT_EQ(surface_texts::PixelsOf(*Form().Canvas(), {0, 0, BoardWidth, BoardHeight}), boardBefore);
}

} // namespace
