#pragma once
// The main window: the board, the sample box and the controls, and the
// handlers that the controls and the mouse call. The window holds the game
// between events; each handler calls the game, then draws what changed and
// shows its boxes, in the order the game's steps take.

#include "app/PlayerSettings.h"
#include "app/ScreenReader.h"
#include "game/Game.h"
#include "game/GamePainter.h"
#include "images/ImageSet.h"
#include "platform/desktop/Forms.h"

class TForm1 : public TForm {
public:
    // Builds the window and runs the start-up: screen test, seeding, image
    // set, window bounds and frame, first game.
    explicit TForm1(TObject* Owner);

    TButton* Button1;        // "Bir Önceki"
    TButton* Button2;        // "Bir Sonraki"
    TButton* Button3;        // "Görüntüyü tazele"
    TButton* Button4;        // "Rasgele"
    TCheckBox* CheckBox1;    // "Sessiz"
    TButton* Button5;        // "Bilgisayar yerleştirsin"
    TButton* Button6;        // "HEPSİNİ bilgsayar yerleştirsin"
    TGroupBox* GroupBox1;    // "Font Tipi"
    TRadioButton* RadioButton1; // "Arial"
    TRadioButton* RadioButton2; // "Times"
    TGroupBox* GroupBox2;    // "Nesne Tipi"
    TRadioButton* RadioButton3; // "Resim"
    TRadioButton* RadioButton4; // "Harf"
    TButton* Button7;        // hidden diagnostics
    TButton* Button8;        // "Program hakkında"
    TCheckBox* CheckBox2;    // "Rasgele" arrangement

    void Button1Click(TObject* Sender); // the previous object
    void Button2Click(TObject* Sender); // the next object
    void Button3Click(TObject* Sender); // the window redrawn
    void Button4Click(TObject* Sender); // a random object
    void Button5Click(TObject* Sender); // the computer places the current object
    void Button6Click(TObject* Sender); // ... every object left unplaced at the click
    void Button7Click(TObject* Sender); // the hidden diagnostics
    void Button8Click(TObject* Sender); // About
    void CheckBox1Click(TObject* Sender);    // sound on or off
    void CheckBox2Click(TObject* Sender);    // random or ordered arrangement
    void RadioButton1Click(TObject* Sender); // letter samples from Arial
    void RadioButton2Click(TObject* Sender); // letter samples from Times
    void RadioButton3Click(TObject* Sender); // picture mode, new game
    void RadioButton4Click(TObject* Sender); // letter mode, new game
    void FormPaint(TObject* Sender);
    void Form1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Form1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Form1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Full screen, the cursor over the board and a drop on its cell, the
    // visual feedback option.
    void FormKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift);
    // The board's cursor shows while the board has the keyboard focus.
    void FormFocusChange(TObject* Sender);
    // Remembers the window's size, when this run remembers settings.
    void FormClose(TObject* Sender);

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
    // Answers a judged drop, from the mouse or the keyboard: the feedback,
    // then for a right one the placement and the next offer.
    void ApplyDrop(const DropOutcome& drop);

    // The settings as the window has them now, to be remembered.
    PlayerSettings CurrentSettings() const;
    // Writes those that changed into the settings file, when this run
    // remembers settings: called whenever an option or the window's state
    // changes, so that a crash loses none of them.
    void RememberSettings();
    // Tells screen readers what the board, the sample box and the value
    // rows show now.
    void UpdateAccessibility();

    // The image set the game is played with, loaded at start-up.
    ImageSet images;
    // The game, from the first game on; the one place its state is kept.
    Game game;
    GamePainter painter;

    // The cell the keyboard's cursor is on.
    int KeyboardCell = 0;
    // "Görsel geri bildirim": drops are answered by a green or red frame
    // around the cell instead of a sound or a box, and a wrongly dropped
    // object goes back to the sample box.
    bool VisualFeedback = false;

private:
    // The window as it is described before start-up changes it: properties,
    // controls with their initial states, then the handlers bound.
    void BuildFromDescription();
    // The player's settings that start-up takes: the options and the
    // controls that show them.
    void ApplySettings(const PlayerSettings& settings);
    // The frame and the window state the settings ask for.
    void ApplyWindowSettings(const PlayerSettings& settings);
    // A new sample and its row, as an offer leaves them.
    void ShowOffer(const SampleRow& row);
    // The sound when sounds are on, the modal message otherwise; with visual
    // feedback, the frame around the cell.
    void GiveFeedback(const char* soundFile, const char* message, int cell, TColor frameColor);
    void MoveKeyboardCursor(int columns, int rows);
    void ShowKeyboardCursor();
    void ToggleVisualFeedback();

    // The object type the player chose, by the settings or by "Resim" and
    // "Harf": a set of letters alone plays in letter mode without choosing it.
    bool chosenLetterMode_ = false;

    // What the set's objects are called, for screen readers.
    SpokenNames spokenNames_;
    // What the value rows under the board show, for screen readers.
    SampleRow sampleRowTexts_;
    std::vector<PlacedText> candidateRowTexts_;
};

extern TForm1* Form1;

// The narrowest screen the window fits on.
constexpr int MinimumScreenWidth = 1024;
