/*
 * Turns key presses in the window into keyboard play. F11 and Escape switch full screen, the
 * arrows move a cursor cell kept in the session, Enter or Space drops the current object on that
 * cell, and Ctrl+G turns visual feedback on or off. PressKey sets the key to 0 when it acts on it,
 * so the focused control never receives it. The cursor is a frame drawn over the board only while
 * the board's surface has the focus, and changes of window state and of visual feedback are
 * written to the remembered settings at once.
 */
#include "app/BoardKeyboard.h"

#include "app/GameSession.h"
#include "app/PlayerMoves.h"
#include "app/SessionSettings.h"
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

// The cell's rectangle in window coordinates, from its corner and the fixed cell size.
TRect CellRect(int cell)
{
    const TPoint corner = CellCorner(cell);
    return {corner.X, corner.Y, corner.X + CellWidth, corner.Y + CellHeight};
}

// Remembering right after each change keeps the settings in step with the window's state.
void SetWindowState(GameSession& session, TWindowState state)
{
    session.Window().SetWindowState(state);
    RememberSettings(session);
}

void MoveKeyboardCursor(GameSession& session, int columns, int rows)
{
    // The first arrow brings the keyboard to the board, where the cursor
    // was left; the next ones move it, stopping at the board's edges.
    TForm& window = session.Window();
    if (window.SurfaceFocused()) {
        const int cell = session.KeyboardCell();
        // On the last column a right arrow clamps the column to BoardColumns - 1, so the cursor
        // stays put instead of wrapping to the next row; rows clamp the same way.
        const int column = std::clamp(cell % BoardColumns + columns, 0, BoardColumns - 1);
        const int row = std::clamp(cell / BoardColumns + rows, 0, BoardRows - 1);
        session.SetKeyboardCell(CellIndexOf(row, column));
    } else {
        window.FocusSurface();
    }
    // Called in both branches, so the frame appears when focus arrives and follows each move;
    // accessibility is updated so screen readers learn the new keyboard cell.
    ShowKeyboardCursor(session);
    session.UpdateAccessibility();
}

void ToggleVisualFeedback(GameSession& session)
{
    session.SetVisualFeedback(!session.VisualFeedback());
    RememberSettings(session);
    ShowMessage(session.VisualFeedback()
                    ? Translate("Keyboard", "Görsel geri bildirim açık: doğru ve yanlış, ses ve mesaj "
                                            "yerine hücrenin çevresinde yeşil ya da kırmızı bir "
                                            "çerçeveyle gösterilir.")
                    : Translate("Keyboard", "Görsel geri bildirim kapalı."));
}

} // namespace

void PressKey(GameSession& session, unsigned short& key, TShiftState shift)
{
    TForm& window = session.Window();
    switch (key) {
    case VK_F11:
        // Leaving full screen always goes to the normal state, not back to a maximised one.
        SetWindowState(session, window.WindowState() == TWindowState::wsFullScreen ? TWindowState::wsNormal
                                                                                   : TWindowState::wsFullScreen);
        key = 0;
        break;
    // Escape is consumed only when it leaves full screen; otherwise the focused control receives
    // it.
    case VK_ESCAPE:
        if (window.WindowState() == TWindowState::wsFullScreen) {
            SetWindowState(session, TWindowState::wsNormal);
            key = 0;
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Arrows choose among the radio buttons of a group; everywhere else
        // they move the cursor over the board.
        if (dynamic_cast<TRadioButton*>(window.ActiveControl()))
            break;
        // Left and right give a column step of -1 or +1 and up and down a row step, so each arrow
        // moves along one axis only.
        MoveKeyboardCursor(session, key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0,
                           key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0);
        key = 0;
        break;
    case VK_RETURN:
    case VK_SPACE:
        // Enter and Space drop only while the board has the focus; on a button or an option they
        // are left for that control.
        if (window.SurfaceFocused()) {
            AnswerDrop(session, session.TheGame().DropOnCell(session.KeyboardCell()));
            key = 0;
        }
        break;
    // 'G' without Ctrl passes on untouched.
    case VisualFeedbackKey:
        if (shift.Ctrl) {
            ToggleVisualFeedback(session);
            key = 0;
        }
        break;
    default:
        break;
    }
}

void ShowKeyboardCursor(GameSession& session)
{
    TForm& window = session.Window();
    // Hiding the frame once the focus has moved away keeps a stale cursor off the board.
    if (window.SurfaceFocused())
        window.ShowFrame(CursorFrame, CellRect(session.KeyboardCell()), CursorColor, CursorFrameWidth);
    else
        window.HideFrame(CursorFrame);
}
