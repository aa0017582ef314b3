#pragma once
// The placement game as a value: the board, the offered object with its pose
// and sample, the options and the drag. Its operations follow the game's
// rules and return what happened; they draw nothing and show no box. The
// window's handlers call them, then the painter and the boxes, in the order
// the game's steps take.

#include "game/ComputerPlacement.h"
#include "game/DragDrop.h"
#include "game/RandomSource.h"
#include "game/SampleComparison.h"
#include "game/ValueRows.h"
#include "images/ImageSet.h"
#include "images/ObjectMode.h"
#include "images/Objects.h"
#include "platform/graphics/Types.h"
#include "recognition/Moments.h"
#include "sample/SampleRaster.h"

#include <array>
#include <optional>
#include <vector>

// The object now offered, its index, row and column kept together.
struct CurrentObjectRecord {
    int ObjectIndex = 0;
    int ObjectRow = 0;
    int ObjectColumn = 0;
    bool operator==(const CurrentObjectRecord&) const = default;
};

// The "Aktif:" row of a sample just measured, to be written under the board.
using SampleRow = std::vector<PlacedText>;

class Game {
public:
    // A game before its first new game, played with the set, which must
    // outlive it. Copies share the set and play on alone.
    explicit Game(const ImageSet& images) : images_(&images) {}

    const ImageSet& Images() const { return *images_; }

    // ------------------------------------------------------------ the board

    // The ObjectIndex whose silhouette each cell shows, indexed by CellIndex.
    std::array<int, ObjectCount> Arrangement{};
    // Indexed by ObjectIndex: the object is placed on its cell in this game.
    std::array<bool, ObjectCount> PlacedFlags{};
    int PlacedCount = 0;
    int GameNumber = 1;
    CurrentObjectRecord CurrentObject;

    // ----------------------------------------------------------- the options

    bool SoundOn = true;           // feedback by sound, or by message
    bool LetterMode = false;       // the objects are letters, or pictures
    bool UseArial = true;          // in letter mode: samples from Arial, or Times
    bool RandomArrangement = true; // as the arrangement check box last left it

    // -------------------------------------------------------- the offered object

    // The sample shown in the sample box, and the pose it was drawn in.
    SampleRaster SampleImage;
    int SampleAngle = 0;
    float SampleScale = 0;
    // The smallest rectangle holding every shape pixel of the current object's
    // upright image, right and bottom inclusive; the drop test reads it.
    TRect ObjectBounds;
    ShapeMoments SampleMoments;

    // --------------------------------------------------------------- the drag

    bool Dragging = false;
    // Where the dragged object was last drawn; NoDragPosition means nowhere.
    TPoint LastDragPosition = NoDragPosition;
    // The cells of the last drop test: left and right columns, top and bottom
    // rows of the object's bounding box.
    TRect DropCells;

    // What the objects are shown as, by LetterMode and UseArial.
    ObjectMode CurrentMode() const { return ModeOf(LetterMode, UseArial); }

    // Makes an object current, keeping its index, row and column together.
    void SetCurrentObject(int objectIndex);

    // The cell that shows the object; raises Exception when none does.
    int CellOfObject(int objectIndex) const;

    // ------------------------------------------------------- board (Board.cpp)

    // A new game's board: every object unplaced and the arrangement shuffled
    // from the identity. The caller then draws the board and offers an object.
    void StartNewGame(const RandomSource& random);

    // Swaps two random cells ShuffleSwaps times.
    void ShuffleArrangement(const RandomSource& random);

    // Marks the current object placed and counts it, unless it was placed
    // before. After the 30th object it raises GameNumber and returns true:
    // the game has ended, and the caller tells so and starts the next one.
    bool PlaceCurrentObject();

    // The options. Changing the object type leaves the new game to the caller.
    void ToggleSound();
    void ToggleArrangement(const RandomSource& random); // random, or ordered by ObjectIndex
    void SetLetterMode(bool letterMode);

    // --------------------------------------------------- offering (Offering.cpp)

    // Offers a random object that is not placed yet, in a new pose, and
    // measures its sample. With every object placed (which the game's flow
    // never lets happen) it does nothing and gives no row.
    std::optional<SampleRow> OfferRandomObject(const RandomSource& random);
    // The object before or after the current one in ObjectIndex order,
    // placed or not, in a new pose.
    SampleRow OfferPreviousObject(const RandomSource& random);
    SampleRow OfferNextObject(const RandomSource& random);
    // Letter samples from Arial or Times: the kept pose drawn again.
    SampleRow ChooseTypeface(bool useArial);

    // Draws the current object's image into the sample over what is there
    // (in letter mode with Times, the Times letter over the Arial letter's
    // rows and columns, as far as it has them).
    void RenderSample(int angle, float scale);
    // Sets ObjectBounds from the object's picture, or its Times letter in
    // letter mode. An image without any shape pixel gives the whole image.
    void ComputeObjectBounds(int row, int column);

    // ------------------------------------------- measuring (SampleComparison.cpp)

    // Measures the whole sample into SampleMoments and gives its row. An
    // unmeasurable sample raises Exception before anything is stored.
    SampleRow ComputeSampleMoments();
    // Measures one object's upright image and compares it with the sample.
    CandidateComparison CompareWithCandidate(int row, int column) const;

    // ------------------------------------ the computer (ComputerPlacement.cpp)

    // Every object's upright image measured anew, in ObjectIndex order, and
    // compared with the sample; the smallest FarkKareToplam is chosen.
    ComputerComparison CompareWithEveryCandidate() const;
    // What the computer says before it places the current object: nothing
    // when it chose right.
    std::optional<std::string> ComputerMessage(const ComputerChoice& choice) const;

    // ------------------------------------------------ the drag (DragDrop.cpp)

    // A press anywhere on the form, with any button, starts a drag.
    void Press() { Dragging = true; }
    // Whether the object's bounding box, drawn with its top-left at (x, y),
    // lies within one cell position; fills DropCells. The position may lie
    // off the board: left of or above it, or past its right or bottom edge.
    bool TestDrop(int x, int y);
    // Whether the cell position a successful TestDrop found is one of the
    // board's cells; only then does it name an entry of Arrangement.
    bool DropCellOnBoard() const;
    // The release of a drag with the pointer at (x, y): where the object
    // would land, and whether that is its own cell. Nothing is placed yet.
    DropOutcome Release(int x, int y);
    // The object dropped inside one cell of the board (by a drag, or by the
    // keyboard): whether that cell holds it. Nothing is placed yet.
    DropOutcome DropOnCell(int cell) const;

    // Two games are equal when they are played with the same set and stand
    // alike.
    bool operator==(const Game&) const = default;

private:
    const ImageSet* images_;
};
