// The game's rules that are pure functions of its state: which image a cell
// shows, and the order in which the previous and next objects are offered.

#include "game/Board.h"
#include "game/Offering.h"

#include <gtest/gtest.h>

namespace {

TEST(CellImageKind, SilhouetteUntilPlacedAndArialLettersInBothTypefaces)
{
    struct Case {
        ObjectMode mode;
        bool placed;
        ImageKind shown;
    };
    for (const Case c : {Case{ObjectMode::Pictures, false, ImageKind::PictureSilhouette},
                         Case{ObjectMode::Pictures, true, ImageKind::Picture},
                         Case{ObjectMode::ArialLetters, false, ImageKind::ArialSilhouette},
                         Case{ObjectMode::ArialLetters, true, ImageKind::ArialLetter},
                         Case{ObjectMode::TimesLetters, false, ImageKind::ArialSilhouette},
                         Case{ObjectMode::TimesLetters, true, ImageKind::ArialLetter}}) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " placed " << c.placed);
        EXPECT_EQ(CellImageKind(c.mode, c.placed), c.shown);
    }
}

TEST(ObjectStepping, WalksEveryObjectAndWrapsAtBothEnds)
{
    EXPECT_EQ(PreviousObjectIndex(0), ObjectCount - 1);
    EXPECT_EQ(NextObjectIndex(ObjectCount - 1), 0);
    for (int index = 0; index < ObjectCount; ++index) {
        EXPECT_EQ(PreviousObjectIndex(NextObjectIndex(index)), index);
        if (index > 0) {
            EXPECT_EQ(PreviousObjectIndex(index), index - 1);
        }
    }
}

} // namespace
