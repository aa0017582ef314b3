// Offering objects: which object is current, its random pose, the sample that
// shows it turned and scaled, and the bounds of its upright image.

#include "game/Offering.h"

#include "game/Game.h"
#include "images/ObjectSample.h"

#include <algorithm>

namespace {

// Two draws, the angle first.
void DrawNewPose(Game& game, const RandomSource& random)
{
    game.SampleAngle = random(AngleCount);
    game.SampleScale = ScaleOfStep(random(ScaleStepCount));
}

void ComputeCurrentBounds(Game& game)
{
    game.ComputeObjectBounds(game.CurrentObject.ObjectRow, game.CurrentObject.ObjectColumn);
}

// An offer of an object chosen by stepping: the bounds are taken before the
// sample is drawn.
SampleRow OfferSteppedObject(Game& game, int objectIndex, const RandomSource& random)
{
    game.SetCurrentObject(objectIndex);
    ComputeCurrentBounds(game);
    game.SampleImage.Clear();
    DrawNewPose(game, random);
    game.RenderSample(game.SampleAngle, game.SampleScale);
    return game.ComputeSampleMoments();
}

} // namespace

std::optional<SampleRow> Game::OfferRandomObject(const RandomSource& random)
{
    if (std::all_of(PlacedFlags.begin(), PlacedFlags.end(), [](bool placed) { return placed; }))
        return std::nullopt;
    // Every draw takes a value from the generator, the placed objects' too.
    do
        SetCurrentObject(random(ObjectCount));
    while (PlacedFlags[CurrentObject.ObjectIndex]);
    SampleImage.Clear();
    DrawNewPose(*this, random);
    RenderSample(SampleAngle, SampleScale);
    ComputeCurrentBounds(*this);
    return ComputeSampleMoments();
}

SampleRow Game::OfferPreviousObject(const RandomSource& random)
{
    return OfferSteppedObject(*this, PreviousObjectIndex(CurrentObject.ObjectIndex), random);
}

SampleRow Game::OfferNextObject(const RandomSource& random)
{
    return OfferSteppedObject(*this, NextObjectIndex(CurrentObject.ObjectIndex), random);
}

SampleRow Game::ChooseTypeface(bool useArial)
{
    UseArial = useArial;
    SampleImage.Clear();
    RenderSample(SampleAngle, SampleScale);
    ComputeCurrentBounds(*this);
    return ComputeSampleMoments();
}

void Game::RenderSample(int angle, float scale)
{
    // A letter sample walks the Arial letter's size, whichever typeface it
    // reads.
    SampleImage.Render(SampleSourceOf(Images(), CurrentMode(), CurrentObject.ObjectIndex), angle, scale);
}

void Game::ComputeObjectBounds(int row, int column)
{
    const ShapeBoundsRect bounds = ShapeBounds(Images().Of(BoundsKind(CurrentMode()), row, column).View());
    ObjectBounds = {bounds.left, bounds.top, bounds.right, bounds.bottom};
}
