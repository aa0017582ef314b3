/*
 * Forwards the game's operations to its parts. Board changes go to Board. Offering and measuring
 * go to Offering, along with the shared image set and the mode taken from the options. Comparisons
 * and drops go to the free functions, which are given the sample's moments, its pose, the current
 * object and its bounds.
 */
#include "game/Game.h"

void Game::StartNewGame(const RandomSource& random)
{
    board_.StartNewGame(random);
}

bool Game::PlaceCurrentObject()
{
    return board_.Place(CurrentObject().ObjectIndex);
}

void Game::SwapCells(int a, int b)
{
    board_.SwapCells(a, b);
}

void Game::ToggleSound()
{
    options_.SoundOn = !options_.SoundOn;
}

// Turning the option on shuffles the arrangement as it stands rather than from the identity.
// Turning it off puts object k back in cell k. The placed flags are left as they are.
void Game::ToggleArrangement(const RandomSource& random)
{
    options_.RandomArrangement = !options_.RandomArrangement;
    if (options_.RandomArrangement)
        board_.ShuffleArrangement(random);
    else
        board_.OrderArrangement();
}

void Game::SetLetterMode(bool letterMode)
{
    options_.LetterMode = letterMode;
}

std::optional<SampleRow> Game::OfferRandomObject(const RandomSource& random)
{
    return offering_.OfferRandomObject(*images_, CurrentMode(), PlacedFlags(), random);
}

// Unlike OfferRandomObject, which is handed PlacedFlags, these pass only an index, so a placed
// object can be offered.
SampleRow Game::OfferPreviousObject(const RandomSource& random)
{
    return offering_.OfferObject(*images_, CurrentMode(), PreviousObjectIndex(CurrentObject().ObjectIndex), random);
}

SampleRow Game::OfferNextObject(const RandomSource& random)
{
    return offering_.OfferObject(*images_, CurrentMode(), NextObjectIndex(CurrentObject().ObjectIndex), random);
}

// The option is set before RenderAgain so that the redrawn sample uses the new mode's typeface.
SampleRow Game::ChooseTypeface(bool useArial)
{
    options_.UseArial = useArial;
    return offering_.RenderAgain(*images_, CurrentMode());
}

void Game::RenderSample(int angle, float scale)
{
    offering_.RenderSample(*images_, CurrentMode(), angle, scale);
}

void Game::ComputeObjectBounds(int row, int column)
{
    offering_.ComputeObjectBounds(*images_, CurrentMode(), row, column);
}

CandidateComparison Game::CompareWithCandidate(int row, int column) const
{
    return ::CompareWithCandidate(SampleMoments(), *images_, CurrentMode(), row, column);
}

ComputerComparison Game::CompareWithEveryCandidate() const
{
    return ::CompareWithEveryCandidate(SampleMoments(), *images_, CurrentMode());
}

std::optional<std::string> Game::ComputerMessage(const ComputerChoice& choice) const
{
    return ::ComputerMessage(choice, CurrentObject(), SampleAngle(), SampleScale());
}

DropOutcome Game::Release(int x, int y) const
{
    return JudgeRelease(board_, CurrentObject(), ObjectBounds(), x, y);
}
