#pragma once
// The shipped image set in the source tree, for tests with or without a
// display.

#include <string>

// The directory that holds it.
std::string ShippedImageDirectory();

// Loads it into the image set and makes its silhouettes in a fixed grey, as
// start-up does with the window colour. Loading again reads every file anew,
// undoing what a test changed in the images.
void LoadShippedImageSet();
