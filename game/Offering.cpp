#include "game/Offering.h"

#include "game/Board.h"
#include "game/FormCanvas.h"
#include "game/GameState.h"
#include "game/SampleComparison.h"
#include "images/ImageSet.h"
#include "platform/desktop/Random.h"

#include <algorithm>

std::unique_ptr<TBitmap> SampleImage;
int SampleAngle = 0;
float SampleScale = 0;
TRect ObjectBounds;

namespace {

TBitmap& CurrentImage(ImageKind kind)
{
    return ImageOf(kind, CurrentObject.ObjectRow, CurrentObject.ObjectColumn);
}

// The image the sample is drawn from: the picture, or the letter of the
// chosen typeface.
TBitmap& SourceImage()
{
    return CurrentImage(SampleSourceKind(CurrentMode()));
}

// The image whose rows and columns the rendering walks: a letter sample
// always walks the Arial letter's size, whichever typeface it reads.
const TBitmap& WalkedImage()
{
    return CurrentImage(UprightKind(CurrentMode()));
}

// Fills the whole sample with its current fill colour, which the last
// rendering may have left at a colour other than white.
void ClearSample()
{
    SampleImage->Canvas()->FillRect({0, 0, SampleSize, SampleSize});
}

// Two draws, the angle first.
void DrawNewPose()
{
    SampleAngle = RandomBelow(AngleCount);
    SampleScale = ScaleOfStep(RandomBelow(ScaleStepCount));
}

void RenderInPose()
{
    RenderSample(SampleAngle, SampleScale);
}

void ComputeCurrentBounds()
{
    ComputeObjectBounds(CurrentObject.ObjectRow, CurrentObject.ObjectColumn);
}

void ShowSample()
{
    FormCanvas().Draw(SampleBoxCorner.X, SampleBoxCorner.Y, *SampleImage);
}

bool AllObjectsPlaced()
{
    return std::all_of(std::begin(PlacedFlags), std::end(PlacedFlags), [](bool placed) { return placed; });
}

// An offer of an object chosen by stepping: the bounds are taken before the
// sample is drawn.
void OfferSteppedObject(int objectIndex)
{
    SetCurrentObject(objectIndex);
    ComputeCurrentBounds();
    ClearSample();
    DrawNewPose();
    RenderInPose();
    ComputeSampleMoments();
    ShowSample();
}

// The same pose drawn again, from the typeface just chosen.
void RenderAgainInKeptPose()
{
    ClearSample();
    RenderInPose();
    ComputeCurrentBounds();
    ComputeSampleMoments();
    ShowSample();
}

} // namespace

void OfferRandomObject()
{
    if (AllObjectsPlaced())
        return;
    // Every draw takes a value from the generator, the placed objects' too.
    do
        SetCurrentObject(RandomBelow(ObjectCount));
    while (PlacedFlags[CurrentObject.ObjectIndex]);
    ClearSample();
    DrawNewPose();
    RenderInPose();
    ComputeCurrentBounds();
    ComputeSampleMoments();
    ShowSample();
}

void Button1Click()
{
    OfferSteppedObject(PreviousObjectIndex(CurrentObject.ObjectIndex));
}

void Button2Click()
{
    OfferSteppedObject(NextObjectIndex(CurrentObject.ObjectIndex));
}

void RadioButton1Click()
{
    UseArial = true;
    RenderAgainInKeptPose();
}

void RadioButton2Click()
{
    UseArial = false;
    RenderAgainInKeptPose();
}

void RenderSample(int angle, float scale)
{
    const TBitmap& walked = WalkedImage();
    TBrush& fill = SampleImage->Canvas()->Brush;
    fill.Color = RenderPose(SourceImage().View(), walked.Width(), walked.Height(), angle, scale,
                            SampleImage->MutableView(), ColorToRGB(fill.Color));
}

void ComputeObjectBounds(int row, int column)
{
    const ImageKind kind = BoundsKind(CurrentMode());
    const ShapeBoundsRect bounds = ShapeBounds(ImageOf(kind, row, column).View());
    ObjectBounds = {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

void ResetOfferingState()
{
    SampleImage.reset();
    SampleAngle = 0;
    SampleScale = 0;
    ObjectBounds = {};
}
