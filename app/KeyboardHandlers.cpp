// The keyboard: full screen, the cursor over the board and the drop on its
// cell, the visual feedback option; and what screen readers are told. A drop
// from the keyboard is judged and answered by the same code as a drop of the
// mouse on that cell.

#include "app/Unit1.h"

#include "app/ScreenReader.h"
#include "game/Board.h"
#include "platform/desktop/Dialogs.h"
#include "platform/graphics/Translation.h"

#include <algorithm>

namespace {

// The cursor: a frame around the cell, drawn over the board, not into it.
constexpr int CursorFrame = 1;
constexpr int CursorFrameWidth = 4;
constexpr TColor CursorColor = clBlue;

constexpr unsigned short VisualFeedbackKey = 'G'; // with Ctrl

TRect CellRect(int cell)
{
    const TPoint corner = CellCorner(cell);
    return {corner.X, corner.Y, corner.X + CellWidth, corner.Y + CellHeight};
}

} // namespace

void TForm1::FormKeyDown(TObject*, unsigned short& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_F11:
        SetWindowState(WindowState() == TWindowState::wsFullScreen ? TWindowState::wsNormal
                                                                    : TWindowState::wsFullScreen);
        RememberSettings();
        Key = 0;
        break;
    case VK_ESCAPE:
        if (WindowState() == TWindowState::wsFullScreen) {
            SetWindowState(TWindowState::wsNormal);
            RememberSettings();
            Key = 0;
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Arrows choose among the radio buttons of a group; everywhere else
        // they move the cursor over the board.
        if (dynamic_cast<TRadioButton*>(ActiveControl()))
            break;
        MoveKeyboardCursor(Key == VK_LEFT ? -1 : Key == VK_RIGHT ? 1 : 0,
                           Key == VK_UP ? -1 : Key == VK_DOWN ? 1 : 0);
        Key = 0;
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (SurfaceFocused()) {
            ApplyDrop(game.DropOnCell(KeyboardCell));
            Key = 0;
        }
        break;
    case VisualFeedbackKey:
        if (Shift.Ctrl) {
            ToggleVisualFeedback();
            Key = 0;
        }
        break;
    default:
        break;
    }
}

void TForm1::MoveKeyboardCursor(int columns, int rows)
{
    // The first arrow brings the keyboard to the board, where the cursor
    // was left; the next ones move it, stopping at the board's edges.
    if (SurfaceFocused()) {
        const int column = std::clamp(KeyboardCell % BoardColumns + columns, 0, BoardColumns - 1);
        const int row = std::clamp(KeyboardCell / BoardColumns + rows, 0, BoardRows - 1);
        KeyboardCell = CellIndexOf(row, column);
    } else {
        FocusSurface();
    }
    ShowKeyboardCursor();
    UpdateAccessibility();
}

void TForm1::ShowKeyboardCursor()
{
    if (SurfaceFocused())
        ShowFrame(CursorFrame, CellRect(KeyboardCell), CursorColor, CursorFrameWidth);
    else
        HideFrame(CursorFrame);
}

void TForm1::FormFocusChange(TObject*)
{
    ShowKeyboardCursor();
}

void TForm1::ToggleVisualFeedback()
{
    VisualFeedback = !VisualFeedback;
    RememberSettings();
    ShowMessage(VisualFeedback ? Translate("Keyboard", "Görsel geri bildirim açık: doğru ve yanlış, ses ve mesaj "
                                                       "yerine hücrenin çevresinde yeşil ya da kırmızı bir "
                                                       "çerçeveyle gösterilir.")
                               : Translate("Keyboard", "Görsel geri bildirim kapalı."));
}

void TForm1::UpdateAccessibility()
{
    std::vector<PlacedText> rows = sampleRowTexts_;
    rows.insert(rows.end(), candidateRowTexts_.begin(), candidateRowTexts_.end());
    SetAccessibleItems(SurfaceItems(game, spokenNames_, rows), KeyboardCell);
}
