#include "app/ScreenReader.h"

#include "game/Board.h"
#include "images/Objects.h"
#include "numberformat/NumberText.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/SysUtils.h"
#include "platform/graphics/Translation.h"

#include <map>

namespace {

constexpr int SampleBoxSide = 200;
// How far a value row reaches: the frame that blanks the rows, one text line high.
constexpr int ValueRowRight = 610;
constexpr int ValueRowHeight = 20;

// A sentence about a cell: its row and column numbered from 1 as %1 and %2,
// then the further values.
std::string AboutCell(const std::string& sentence, int cell, const std::vector<std::string>& more = {})
{
    std::vector<std::string> values{IntToStr(cell / BoardColumns + 1), IntToStr(cell % BoardColumns + 1)};
    values.insert(values.end(), more.begin(), more.end());
    return WithArguments(sentence, values);
}

} // namespace

SpokenNames SpokenNamesOf(const std::string& imageDirectory)
{
    try {
        return ReadObjectNames(imageDirectory);
    } catch (const Exception&) {
        return std::nullopt; // the game plays on; its objects are told by number
    }
}

std::string SpokenObjectName(int objectIndex, bool letterMode, const SpokenNames& names)
{
    if (!names) {
        //: %1 the object's number, 1 to 30, in a set whose names file cannot be read.
        return WithArguments(Translate("ScreenReader", "nesne %1"), {IntToStr(objectIndex + 1)});
    }
    const ObjectName& name = (*names)[std::size_t(objectIndex)];
    if (letterMode) {
        //: %1 a letter of the set, as "the letter %1".
        return WithArguments(Translate("ScreenReader", "%1 harfi"), {name.letter});
    }
    // A shipped object's name in the game's language; a set's own name as its
    // maker wrote it, when the catalogue does not know it.
    return Translate("Objects", name.name.c_str());
}

std::string CellName(const Game& game, int cell, const SpokenNames& names)
{
    const int objectIndex = game.Arrangement()[cell];
    if (game.PlacedFlags()[objectIndex])
        return AboutCell(Translate("ScreenReader", "Satır %1, sütun %2: %3"), cell,
                         {SpokenObjectName(objectIndex, game.LetterMode(), names)});
    //: A cell whose object is not placed yet.
    return AboutCell(Translate("ScreenReader", "Satır %1, sütun %2: boş"), cell);
}

std::vector<TAccessibleItem> SurfaceItems(const Game& game, const SpokenNames& names,
                                          const std::vector<PlacedText>& rows)
{
    std::vector<TAccessibleItem> items;
    for (int cell = 0; cell < ObjectCount; ++cell) {
        const TPoint corner = CellCorner(cell);
        items.push_back({TAccessibleRole::arCell, CellName(game, cell, names),
                         {corner.X, corner.Y, corner.X + CellWidth, corner.Y + CellHeight}});
    }
    // The sample box does not name the object it offers.
    items.push_back({TAccessibleRole::arGraphic, Translate("ScreenReader", "Örnek nesne"),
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

std::string CurrentObjectName(const Game& game, const SpokenNames& names)
{
    return SpokenObjectName(game.CurrentObject().ObjectIndex, game.LetterMode(), names);
}

std::string RightDropAnnouncement(int cell, const std::string& objectName)
{
    return AboutCell(Translate("ScreenReader", "Doğru. Satır %1, sütun %2: %3."), cell, {objectName});
}

std::string WrongDropAnnouncement(int cell)
{
    return AboutCell(Translate("ScreenReader", "Yanlış. Satır %1, sütun %2."), cell);
}

std::string ComputerMoveAnnouncement(int cell, const std::string& objectName)
{
    return AboutCell(Translate("ScreenReader", "Bilgisayar yerleştirdi. Satır %1, sütun %2: %3."), cell,
                     {objectName});
}
