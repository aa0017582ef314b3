/*
 * Carries out the session's steps, each calling the game first and then the painter and the
 * accessibility update. The sample row and candidate row texts are cached, so UpdateAccessibility
 * can send them again after any later change.
 */
#include "app/GameSession.h"

#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Random.h"

#include <utility>

GameSession::GameSession(TForm& window)
    : window_(window), game_(images_), painter_(*window.Canvas(), images_)
{
}

void GameSession::UseImageSet(ImageSet images)
{
    images_ = std::move(images);
    // The spoken names are read from the new set's own directory, so they match its images.
    spokenNames_ = SpokenNamesOf(images_.Directory());
}

void GameSession::NewGame()
{
    window_.Show(); // the board can then be drawn even when the game starts from the constructor
    game_.StartNewGame(RandomBelow);
    RedrawBoardCells();
    OfferRandomObject();
}

void GameSession::OfferRandomObject()
{
    if (const std::optional<SampleRow> row = game_.OfferRandomObject(RandomBelow))
        ShowOffer(*row);
}

bool GameSession::RecordPlacement(int cell)
{
    const bool ended = game_.PlaceCurrentObject();
    painter_.DrawPlacement(game_, cell);
    UpdateAccessibility();
    if (!ended)
        return false;
    ShowMessage(EndOfGameMessage(game_.GameNumber()));
    // NewGame offers the next game's first object, which is why callers must not offer another
    // when true comes back.
    NewGame();
    return true;
}

void GameSession::RedrawBoardCells()
{
    painter_.TakeAwayDraggedObject();
    painter_.DrawBoardCells(game_);
    UpdateAccessibility();
}

void GameSession::PaintWindow()
{
    painter_.PaintForm(game_);
}

void GameSession::ShowOffer(const SampleRow& row)
{
    painter_.DrawSampleRow(row);
    painter_.ShowSample(game_);
    sampleRowTexts_ = row;
    UpdateAccessibility();
}

void GameSession::ShowComparison(const ComputerComparison& comparison)
{
    painter_.DrawComparison(comparison);
    // With no candidates the previous candidate rows stay cached.
    if (!comparison.candidates.empty())
        candidateRowTexts_ = comparison.candidates.back().rows;
}

void GameSession::UpdateAccessibility()
{
    // A copy, so the cached sample and candidate rows stay apart; sample rows come first, then
    // candidate rows.
    std::vector<PlacedText> rows = sampleRowTexts_;
    rows.insert(rows.end(), candidateRowTexts_.begin(), candidateRowTexts_.end());
    window_.SetAccessibleItems(SurfaceItems(game_, spokenNames_, rows), keyboardCell_);
}
