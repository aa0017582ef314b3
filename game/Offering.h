#pragma once
// Offering objects: which object is current, its random pose, the sample that
// shows it turned and scaled, and the bounds of its upright image.

#include "game/SampleRenderer.h"
#include "platform/Graphics.h"

#include <memory>

// The SampleSize x SampleSize sample, shown at the sample box; white is
// background.
extern std::unique_ptr<TBitmap> SampleImage;

// The pose: a whole-degree angle 0..359 and the scale (n + 50) / 70 for a
// step n of 0..54, as the nearest 32-bit float.
constexpr int AngleCount = 360;
constexpr int ScaleStepCount = 55;
constexpr int ScaleStepOffset = 50;
constexpr int ScaleStepDivisor = 70;
extern int SampleAngle;
extern float SampleScale;
float ScaleOfStep(int step);

// The smallest rectangle holding every shape pixel of the current object's
// upright image, right and bottom inclusive; the drop test reads it.
extern TRect ObjectBounds;

void OfferRandomObject(); // the "Rasgele" button
void Button1Click();      // the previous object
void Button2Click();      // the next object
void RadioButton1Click(); // letter samples from Arial
void RadioButton2Click(); // letter samples from Times

// Draws the current object's image turned by the angle and scaled into the
// sample, over what is there.
void RenderSample(int angle, float scale);

// Sets ObjectBounds from the object's picture, or its Times letter in letter
// mode.
void ComputeObjectBounds(int row, int column);

// The state as the program starts: for tests that start the program again.
void ResetOfferingState();
