// The board's handlers: new games, placements, the paint handler and the
// options that act on the game.

#include "app/Unit1.h"

#include "game/Board.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Random.h"

void TForm1::NewGame()
{
    Show(); // the board can then be drawn even when the game starts from the constructor
    game.StartNewGame(RandomBelow);
    RedrawBoardCells();
    OfferRandomObject();
}

void TForm1::RedrawBoardCells()
{
    painter.TakeAwayDraggedObject();
    painter.DrawBoardCells(game);
    UpdateAccessibility();
}

bool TForm1::RecordPlacement(int cell)
{
    const bool ended = game.PlaceCurrentObject();
    painter.DrawPlacement(game, cell);
    UpdateAccessibility();
    if (!ended)
        return false;
    ShowMessage(EndOfGameMessage(game.GameNumber()));
    NewGame();
    return true;
}

void TForm1::FormPaint(TObject*)
{
    painter.PaintForm(game);
}

void TForm1::CheckBox1Click(TObject*)
{
    game.ToggleSound();
    RememberSettings();
}

void TForm1::CheckBox2Click(TObject*)
{
    game.ToggleArrangement(RandomBelow);
    RedrawBoardCells();
    RememberSettings();
}

void TForm1::RadioButton3Click(TObject*)
{
    game.SetLetterMode(false);
    chosenLetterMode_ = false;
    NewGame();
    RememberSettings();
}

void TForm1::RadioButton4Click(TObject*)
{
    game.SetLetterMode(true);
    chosenLetterMode_ = true;
    NewGame();
    RememberSettings();
}
