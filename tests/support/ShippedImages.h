#pragma once
// The shipped image set in the source tree, for tests with or without a
// display.

#include "images/ImageSet.h"

#include <string>

// The directory that holds it.
std::string ShippedImageDirectory();

// Loads it, and makes its silhouettes in a fixed grey, as start-up does with
// the window colour. Every call reads every file anew: a test that damages
// its images damages only its own set.
ImageSet LoadShippedImageSet();
