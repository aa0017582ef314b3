#pragma once
// The placement game as a value: the board, the options and the offered
// object, played with an image set. Its state is its own: it is read through
// the accessors and changed only by the operations, which follow the game's
// rules and return what happened; they draw nothing and show no box. The
// window's handlers call them, then the painter and the boxes, in the order
// the game's steps take.

#include "game/Board.h"
#include "game/ComputerPlacement.h"
#include "game/DragDrop.h"
#include "game/GameOptions.h"
#include "game/Offering.h"
#include "game/RandomSource.h"
#include "game/SampleComparison.h"
#include "images/ImageSet.h"

#include <array>
#include <optional>
#include <string>

class Game {
public:
    // A game before its first NewGame, played with the set, which must
    // outlive it. Copies share the set and play on alone.
    explicit Game(const ImageSet& images) : images_(&images) {}

    // ------------------------------------------------------------ the board

    const std::array<int, ObjectCount>& Arrangement() const { return board_.Arrangement(); }
    const std::array<bool, ObjectCount>& PlacedFlags() const { return board_.PlacedFlags(); }
    int PlacedCount() const { return board_.PlacedCount(); }
    int GameNumber() const { return board_.GameNumber(); }
    // The cell that shows the object; raises Exception when none does.
    int CellOfObject(int objectIndex) const { return board_.CellOfObject(objectIndex); }

    // ----------------------------------------------------------- the options

    const GameOptions& Options() const { return options_; }
    bool SoundOn() const { return options_.SoundOn; }
    bool LetterMode() const { return options_.LetterMode; }
    bool UseArial() const { return options_.UseArial; }
    bool RandomArrangement() const { return options_.RandomArrangement; }
    // What the objects are shown as, by LetterMode and UseArial.
    ObjectMode CurrentMode() const { return options_.Mode(); }

    // ---------------------------------------------------- the offered object

    const CurrentObjectRecord& CurrentObject() const { return offering_.CurrentObject(); }
    const SampleRaster& SampleImage() const { return offering_.SampleImage(); }
    int SampleAngle() const { return offering_.SampleAngle(); }
    float SampleScale() const { return offering_.SampleScale(); }
    const TRect& ObjectBounds() const { return offering_.ObjectBounds(); }
    const ShapeMoments& SampleMoments() const { return offering_.SampleMoments(); }

    // --------------------------------------------------- the board's rules

    // A new game's board: every object unplaced and the arrangement shuffled
    // from the identity. The caller then draws the board and offers an object.
    void StartNewGame(const RandomSource& random);
    // Marks the current object placed and counts it, unless it was placed
    // before. After the 30th object it raises GameNumber and returns true:
    // the game has ended, and the caller tells so and starts the next one.
    bool PlaceCurrentObject();
    // One step of a shuffle: the two cells show each other's objects.
    void SwapCells(int a, int b);

    // ----------------------------------------------------------- the options

    // The options as the player's settings give them, before the first game.
    void SetOptions(const GameOptions& options) { options_ = options; }
    void ToggleSound();
    // Random, shuffled from the arrangement as it stands, or ordered by
    // ObjectIndex.
    void ToggleArrangement(const RandomSource& random);
    // Changing the object type leaves the new game to the caller.
    void SetLetterMode(bool letterMode);

    // ------------------------------------------------------------- offering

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

    // Makes an object current, keeping its index, row and column together;
    // the sample stays as it is.
    void SetCurrentObject(int objectIndex) { offering_.SetCurrentObject(objectIndex); }
    // The pose the next rendering draws and the computer's messages name, as
    // the page or a test sets it; the sample stays as it is.
    void SetPose(int angle, float scale) { offering_.SetPose(angle, scale); }
    // A sample drawn elsewhere (by a test) in the sample box, for the
    // computer to measure; the object and the pose stay.
    void PutSample(const SampleRaster& sample) { offering_.PutSample(sample); }

    // Draws the current object's image into the sample over what is there
    // (in letter mode with Times, the Times letter over the Arial letter's
    // rows and columns, as far as it has them).
    void RenderSample(int angle, float scale);
    // Sets ObjectBounds from the object's picture, or its Times letter in
    // letter mode. An image without any shape pixel gives the whole image.
    void ComputeObjectBounds(int row, int column);

    // ------------------------------------------------------------ measuring

    // Measures the whole sample into SampleMoments and gives its row. An
    // unmeasurable sample raises Exception before anything is stored.
    SampleRow ComputeSampleMoments() { return offering_.ComputeSampleMoments(); }
    // Measures one object's upright image and compares it with the sample.
    CandidateComparison CompareWithCandidate(int row, int column) const;

    // --------------------------------------------------------- the computer

    // Every object's upright image measured anew, in ObjectIndex order, and
    // compared with the sample; the smallest FarkKareToplam is chosen.
    ComputerComparison CompareWithEveryCandidate() const;
    // What the computer says before it places the current object: nothing
    // when it chose right.
    std::optional<std::string> ComputerMessage(const ComputerChoice& choice) const;

    // ------------------------------------------------------------ the drops

    // The drop test of the current object's box drawn with its top-left at
    // (x, y).
    DropTest TestDrop(int x, int y) const { return ::TestDrop(ObjectBounds(), x, y); }
    // The release of a drag with the pointer at (x, y): where the object
    // would land, and whether that is its own cell. Nothing is placed yet.
    DropOutcome Release(int x, int y) const;
    // The object dropped inside one cell of the board (by a drag, or by the
    // keyboard): whether that cell holds it. Nothing is placed yet.
    DropOutcome DropOnCell(int cell) const { return ::DropOnCell(board_, CurrentObject(), cell); }

    // Two games are equal when they are played with the same set and stand
    // alike.
    bool operator==(const Game&) const = default;

private:
    const ImageSet* images_;
    Board board_;
    GameOptions options_;
    Offering offering_;
};
