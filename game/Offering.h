#pragma once
// Offering objects: which object is current, its random pose, the sample that
// shows it turned and scaled, and the bounds of its upright image.

#include "images/Objects.h"
#include "platform/graphics/Graphics.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"

#include <memory>

// The SampleSize x SampleSize sample, shown at the sample box; white is
// background. Its canvas's brush is the fill colour that clearing the sample
// paints with: rendering leaves it at the colour of the last pixel drawn.
extern std::unique_ptr<TBitmap> SampleImage;

// The current pose: a whole-degree angle and the scale of a step.
extern int SampleAngle;
extern float SampleScale;

// The smallest rectangle holding every shape pixel of the current object's
// upright image, right and bottom inclusive; the drop test reads it.
extern TRect ObjectBounds;

// Offers a random object that is not placed yet, in a new pose. With every
// object placed (which the game's flow never lets happen) it does nothing.
void OfferRandomObject(); // the "Rasgele" button
// The object before and after another in ObjectIndex order, the first and
// the last being neighbours.
constexpr int PreviousObjectIndex(int objectIndex)
{
    return objectIndex > 0 ? objectIndex - 1 : ObjectCount - 1;
}
constexpr int NextObjectIndex(int objectIndex)
{
    return objectIndex < ObjectCount - 1 ? objectIndex + 1 : 0;
}

void Button1Click();      // the previous object
void Button2Click();      // the next object
void RadioButton1Click(); // letter samples from Arial
void RadioButton2Click(); // letter samples from Times

// Draws the current object's image turned by the angle and scaled into the
// sample, over what is there, and leaves the sample's fill colour at the
// colour of the last pixel drawn. In letter mode with Times the Times letter
// is read over the Arial letter's rows and columns, as far as it has them.
void RenderSample(int angle, float scale);

// Sets ObjectBounds from the object's picture, or its Times letter in letter
// mode. An image without any shape pixel gives the whole image.
void ComputeObjectBounds(int row, int column);

// The state as the program starts: for tests that start the program again.
void ResetOfferingState();
