#pragma once
// The board: 6 columns by 5 rows of cells in the window's top-left corner,
// each showing one object's silhouette, or its image once it is placed. As a
// value: which object each cell shows, which objects are placed, how many,
// and the number of the game.

#include "game/RandomSource.h"
#include "images/ObjectMode.h"
#include "images/Objects.h"
#include "platform/graphics/Types.h"

#include <array>
#include <string>

constexpr int CellWidth = ImageWidth + 2;   // the image and a 2-pixel grid line
constexpr int CellHeight = ImageHeight + 2;
constexpr int BoardColumns = ObjectColumns;
constexpr int BoardRows = ObjectRows;
constexpr int BoardWidth = BoardColumns * CellWidth;  // 612
constexpr int BoardHeight = BoardRows * CellHeight;   // 410
constexpr int GridPenWidth = 2;
constexpr int ShuffleSwaps = 1000;

// The sample box, where the turned and scaled object is shown.
constexpr TPoint SampleBoxCorner{630, 280};

// The image a cell shows of its object: the silhouette until the object is
// placed, then the object itself; the letters on the board are always the
// Arial ones, whichever typeface the samples come from.
constexpr ImageKind CellImageKind(ObjectMode mode, bool placed)
{
    if (IsLetterMode(mode))
        return placed ? ImageKind::ArialLetter : ImageKind::ArialSilhouette;
    return placed ? ImageKind::Picture : ImageKind::PictureSilhouette;
}

constexpr int CellIndexOf(int cellRow, int cellColumn) { return cellRow * BoardColumns + cellColumn; }
constexpr TPoint CellCorner(int cellIndex)
{
    return {(cellIndex % BoardColumns) * CellWidth, (cellIndex / BoardColumns) * CellHeight};
}

class Board {
public:
    // Before the first game: every cell shows object 0, nothing is placed,
    // the first game is being played.
    Board() = default;
    // The cells showing the objects given, by CellIndex; nothing placed.
    explicit Board(const std::array<int, ObjectCount>& arrangement) : arrangement_(arrangement) {}

    // The ObjectIndex whose silhouette each cell shows, indexed by CellIndex.
    const std::array<int, ObjectCount>& Arrangement() const { return arrangement_; }
    // Indexed by ObjectIndex: the object is placed on its cell in this game.
    const std::array<bool, ObjectCount>& PlacedFlags() const { return placedFlags_; }
    int PlacedCount() const { return placedCount_; }
    int GameNumber() const { return gameNumber_; }

    bool AllPlaced() const { return placedCount_ == ObjectCount; }

    // The cell that shows the object; raises Exception when none does.
    int CellOfObject(int objectIndex) const;

    // A new game's board: every object unplaced and the arrangement shuffled
    // from the identity, whatever the arrangement option holds. The game
    // number stays.
    void StartNewGame(const RandomSource& random);

    // Swaps two random cells ShuffleSwaps times, from the arrangement as it
    // stands.
    void ShuffleArrangement(const RandomSource& random);
    // Cell k shows object k.
    void OrderArrangement();
    // One step of a shuffle: the two cells show each other's objects.
    void SwapCells(int a, int b);

    // Marks the object placed and counts it, unless it was placed before.
    // After the 30th object it raises GameNumber and returns true: the game
    // has ended, and the caller tells so and starts the next one.
    bool Place(int objectIndex);

    bool operator==(const Board&) const = default;

private:
    std::array<int, ObjectCount> arrangement_{};
    std::array<bool, ObjectCount> placedFlags_{};
    int placedCount_ = 0;
    int gameNumber_ = 1;
};

// The message when every object is placed, naming the next game.
std::string EndOfGameMessage(int gameNumber);
