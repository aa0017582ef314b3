#pragma once
// Runs the quelvara-lab program as a user would, in a child process, with
// no display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of
// its environment, so every run also shows that the lab needs none.

#include <functional>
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

// Harsher conditions for a run, each off when 0 or empty.
struct LabConditions {
    std::string workingDirectory = {};
    // Files the program writes may grow to this many bytes; a write beyond
    // fails as on a full disk ("File too large").
    long fileSizeLimit = 0;
    // The program's address space, in bytes: larger allocations fail.
    long addressSpaceLimit = 0;
    // Standard output goes to this file instead of being kept ("/dev/full").
    std::string standardOutput = {};
    // Added to the program's environment, as "NAME=value".
    std::vector<std::string> environment = {};
    // Sent once the program watches for it, while it works; or, when
    // signalWhen is given, as soon as it says so (a file the work makes is
    // there), whether the program watches for the signal or not.
    int signalNumber = 0;
    std::function<bool()> signalWhen = {};
    // The program run: the built quelvara-lab when empty.
    std::string program = {};
};

LabRun RunLabProgram(const std::vector<std::string>& arguments, const LabConditions& conditions);

// The shipped image set in the source tree, and a file of it.
std::string ShippedImages();
std::string ShippedImage(const std::string& name);

// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);
// A line's fields between tabs or commas.
std::vector<std::string> FieldsOf(const std::string& line, char separator);
