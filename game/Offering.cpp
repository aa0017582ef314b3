// Placeholder until object offering and sample rendering land: offers a
// random unplaced object without rendering it.
#include "game/Offering.h"

#include "game/GameState.h"
#include "platform/Random.h"

std::unique_ptr<TBitmap> SampleImage;
int SampleAngle = 0;
float SampleScale = 0;
TRect ObjectBounds;

float ScaleOfStep(int step)
{
    return float(step + ScaleStepOffset) / ScaleStepDivisor;
}

void OfferRandomObject()
{
    do
        SetCurrentObject(RandomBelow(ObjectCount));
    while (PlacedFlags[CurrentObject.ObjectIndex]);
}

void Button1Click() {}
void Button2Click() {}
void RadioButton1Click() {}
void RadioButton2Click() {}
void RenderSample(int, float) {}
void ComputeObjectBounds(int, int) {}
void ResetOfferingState() {}
