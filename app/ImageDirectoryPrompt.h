#pragma once
// Finding the image directory at start-up, asking the user when it is not
// where the program looks.

#include <exception>

#include <string>

// The image directory, ending in "/": the folder the command line names
// (Launch.imageSet) when it names one; otherwise the working directory, then
// the folder played last, then the installed one (Launch.installedImageSet).
// When these hold no image set, what the user enters at the prompt, asked
// again and again while the answer holds none. An empty answer or a
// cancelled prompt raises ImageDirectoryNotGiven.
std::string ResolveImageDirectory();

// The user chose not to give the image directory: start-up ends quietly,
// without an error box.
class ImageDirectoryNotGiven : public std::exception {
public:
    const char* what() const noexcept override { return "no image directory was given"; }
};
