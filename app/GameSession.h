#pragma once
// The game being played in the window: the image set, the game, its painter
// on the window's canvas, and what screen readers are told of them. Its
// operations are the game's steps as the window takes them: each calls the
// game, then draws what changed and tells screen readers, in the order the
// game's steps take. The commands of the window's controls, the mouse and
// the keyboard are built on it.

#include "app/ScreenReader.h"
#include "game/Game.h"
#include "game/GamePainter.h"
#include "images/ImageSet.h"
#include "platform/desktop/Form.h"

#include <string>
#include <vector>

class GameSession {
public:
    // Plays in the window, which must outlive it; there is no image set yet.
    explicit GameSession(TForm& window);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The set the game is played with from now on, loaded and with its
    // silhouettes made, and what its objects are called for screen readers.
    void UseImageSet(ImageSet images);

    TForm& Window() const { return window_; }
    const ImageSet& Images() const { return images_; }
    // The set's images to change, for a test that damages them.
    ImageSet& Images() { return images_; }
    Game& TheGame() { return game_; }
    const Game& TheGame() const { return game_; }
    GamePainter& Painter() { return painter_; }
    const SpokenNames& Names() const { return spokenNames_; }

    // Starts a game: shows the window, shuffles, draws the board, offers an
    // object.
    void NewGame();
    // Offers a random unplaced object and shows its sample and its row.
    void OfferRandomObject();
    // Places the current object, drawn at the given cell; after the 30th
    // object shows the end-of-game message and starts a new game, returning
    // true.
    bool RecordPlacement(int cell);
    // Draws the board's cells anew after the arrangement or the game has
    // changed: an object left on the window by the last drag is taken away
    // first, and the next drag has nothing to restore.
    void RedrawBoardCells();
    // The window's whole picture: the grid, the cells and the sample box.
    void PaintWindow();

    // A new sample and its row, as an offer leaves them.
    void ShowOffer(const SampleRow& row);
    // The rows of the computer's comparison, as its search leaves them.
    void ShowComparison(const ComputerComparison& comparison);

    // The cell the keyboard's cursor is on.
    int KeyboardCell() const { return keyboardCell_; }
    void SetKeyboardCell(int cell) { keyboardCell_ = cell; }
    // "Görsel geri bildirim": drops are answered by a green or red frame
    // around the cell instead of a sound or a box, and a wrongly dropped
    // object goes back to the sample box.
    bool VisualFeedback() const { return visualFeedback_; }
    void SetVisualFeedback(bool on) { visualFeedback_ = on; }
    // The object type the player chose, by the settings or by "Resim" and
    // "Harf": a set of letters alone plays in letter mode without choosing it.
    bool ChosenLetterMode() const { return chosenLetterMode_; }
    void SetChosenLetterMode(bool letters) { chosenLetterMode_ = letters; }

    // Tells screen readers what the board, the sample box and the value rows
    // show now, and where the keyboard is.
    void UpdateAccessibility();
    // Has a screen reader say the text once.
    void Announce(const std::string& text) { window_.Announce(text); }

private:
    TForm& window_;
    ImageSet images_;
    Game game_;
    GamePainter painter_;
    SpokenNames spokenNames_;
    // What the value rows under the board show, for screen readers.
    SampleRow sampleRowTexts_;
    std::vector<PlacedText> candidateRowTexts_;
    int keyboardCell_ = 0;
    bool visualFeedback_ = false;
    bool chosenLetterMode_ = false;
};
