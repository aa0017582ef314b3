#pragma once
// Runs the quelvara-lab program as a user would, in a child process, with
// no display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of
// its environment, so every run also shows that the lab needs none.

#include <string>
#include <vector>

struct LabRun {
    int exitStatus = -1; // -1 when the program did not end normally
    std::string out;
    std::string err;
};

LabRun RunLabProgram(const std::vector<std::string>& arguments, const std::string& workingDirectory = {});
// The same with the lab's executable at another place.
LabRun RunLabProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory = {});

// The shipped image set in the source tree, and a file of it.
std::string ShippedImages();
std::string ShippedImage(const std::string& name);

// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);
// A line's fields between tabs or commas.
std::vector<std::string> FieldsOf(const std::string& line, char separator);
