#pragma once
// Dragging the current object and dropping it onto a cell: the texts and
// places of the drag, and what a drop comes to. The drop test itself is an
// operation of the Game.

#include "images/Objects.h"
#include "platform/graphics/Translation.h"
#include "platform/graphics/Types.h"

#include <string>

// Where the dragged object was last drawn; this value means nowhere.
constexpr TPoint NoDragPosition{-1000, -1000};

// Where every movement over the window tells whether the object, dropped
// there, would lie inside one cell. The inside text ends in 12 blanks that
// cover the tail of the longer text it replaces.
constexpr TPoint DropIndicatorPosition{0, 530};
//: Ends in blanks that cover the tail of the longer "İçinde değil" written before it.
inline constexpr const char* InsideText = Translatable("DragDrop", "İçinde            ");
inline constexpr const char* NotInsideText = Translatable("DragDrop", "İçinde değil");

// Feedback on a drop: sounds from the image directory (RightDropSoundFile and
// WrongDropSoundFile), or messages when the sounds are off.
inline constexpr const char* RightDropMessage = Translatable("DragDrop", "Doğru");
inline constexpr const char* WrongDropMessage = Translatable("DragDrop", "Yanlış");
inline constexpr const char* AcrossCellsMessage = Translatable("DragDrop", "Şekil kutunun içinde değil");

// One of the texts above in the language in use.
inline std::string DragDropText(const char* sourceText)
{
    return Translate("DragDrop", sourceText);
}

// The top-left corner of the object's image when the pointer holds it by its
// centre.
constexpr TPoint ImageCornerAt(int x, int y)
{
    return {x - ImageCentreX, y - ImageCentreY};
}

// What a released drag comes to.
enum class DropResult {
    Right,       // inside the cell that holds the current object
    Wrong,       // inside a cell that holds another object
    AcrossCells, // across cells, released over the board: the player is told
    Nowhere,     // across cells, released beside or below the board: silence
};

struct DropOutcome {
    DropResult result = DropResult::Nowhere;
    int cell = -1; // the cell dropped on, for Right and Wrong
    bool operator==(const DropOutcome&) const = default;
};
