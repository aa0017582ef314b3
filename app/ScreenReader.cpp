#include "app/ScreenReader.h"

#include "game/Board.h"
#include "images/ImageFiles.h"
#include "images/Objects.h"
#include "platform/graphics/SysUtils.h"

#include <map>

namespace {

constexpr const char* SampleBoxName = "Örnek nesne";
constexpr int SampleBoxSide = 200;
// How far a value row reaches: the frame that blanks the rows, one text line high.
constexpr int ValueRowRight = 610;
constexpr int ValueRowHeight = 20;

std::string CellPlace(int cell)
{
    return "Satır " + IntToStr(cell / BoardColumns + 1) + ", sütun " + IntToStr(cell % BoardColumns + 1);
}

} // namespace

std::string SpokenObjectName(int objectIndex, bool letterMode, bool setHasOwnNames)
{
    if (setHasOwnNames)
        return "nesne " + IntToStr(objectIndex + 1);
    const ImageSetObject& object = ImageSetObjects[std::size_t(objectIndex)];
    return letterMode ? std::string(object.letter) + " harfi" : std::string(object.name);
}

std::string CellName(const Game& game, int cell, bool setHasOwnNames)
{
    const int objectIndex = game.Arrangement[cell];
    return CellPlace(cell) + ": " +
           (game.PlacedFlags[objectIndex] ? SpokenObjectName(objectIndex, game.LetterMode, setHasOwnNames) : "boş");
}

std::vector<TAccessibleItem> SurfaceItems(const Game& game, bool setHasOwnNames, const std::vector<PlacedText>& rows)
{
    std::vector<TAccessibleItem> items;
    for (int cell = 0; cell < ObjectCount; ++cell) {
        const TPoint corner = CellCorner(cell);
        items.push_back({TAccessibleRole::arCell, CellName(game, cell, setHasOwnNames),
                         {corner.X, corner.Y, corner.X + CellWidth, corner.Y + CellHeight}});
    }
    items.push_back({TAccessibleRole::arGraphic, SampleBoxName,
                     {SampleBoxCorner.X, SampleBoxCorner.Y, SampleBoxCorner.X + SampleBoxSide,
                      SampleBoxCorner.Y + SampleBoxSide}});
    // Texts at the same height make one line; a later text at the same
    // place replaces an earlier one, as on the window.
    std::map<int, std::map<int, std::string>> lines;
    for (const PlacedText& text : rows)
        lines[text.y][text.x] = text.text;
    for (const auto& [y, texts] : lines) {
        std::string line;
        for (const auto& [x, text] : texts)
            line += (line.empty() ? "" : " ") + text;
        items.push_back({TAccessibleRole::arText, line, {0, y, ValueRowRight, y + ValueRowHeight}});
    }
    return items;
}

std::string CurrentObjectName(const Game& game, bool setHasOwnNames)
{
    return SpokenObjectName(game.CurrentObject.ObjectIndex, game.LetterMode, setHasOwnNames);
}

bool SetHasOwnNames(const std::string& imageDirectory)
{
    return FileExists(imageDirectory + ObjectNamesFile);
}

std::string RightDropAnnouncement(int cell, const std::string& objectName)
{
    return "Doğru. " + CellPlace(cell) + ": " + objectName + ".";
}

std::string WrongDropAnnouncement(int cell)
{
    return "Yanlış. " + CellPlace(cell) + ".";
}

std::string ComputerMoveAnnouncement(int cell, const std::string& objectName)
{
    return "Bilgisayar yerleştirdi. " + CellPlace(cell) + ": " + objectName + ".";
}
