#pragma once
// Finding the image directory at start-up, asking the user when it is not
// where the program looks.

#include <exception>

// Sets ImageDirectory: the working directory, then the installed one, then
// what the user enters at the prompt, asked again and again while the answer
// holds no image set; it then ends in "/". An empty answer or a cancelled
// prompt raises ImageDirectoryNotGiven.
void ResolveImageDirectory();

// The user chose not to give the image directory: start-up ends quietly,
// without an error box.
class ImageDirectoryNotGiven : public std::exception {
public:
    const char* what() const noexcept override { return "no image directory was given"; }
};
