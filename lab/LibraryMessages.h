#pragma once
// Qt's image readers and the libraries under them say on standard error, in
// words of their own, why a file cannot be read: libpng writes "libpng
// error: Read Error", Qt "qt.svg: Cannot read file ..." or "qt.gui.imageio:
// ... exceeds the current allocation limit", each before the lab's own
// message. While the lab reads a file it keeps standard error to itself: a
// read that fails ends its message with those lines, and the lines of a read
// that succeeds (warnings about a file read all the same) are dropped.

#include <string>

class LibraryMessageCapture {
public:
    // From here on, what is written to standard error is kept.
    LibraryMessageCapture();
    // Standard error is the terminal's again; what was kept is dropped.
    ~LibraryMessageCapture();
    LibraryMessageCapture(const LibraryMessageCapture&) = delete;
    LibraryMessageCapture& operator=(const LibraryMessageCapture&) = delete;

    // Gives standard error back, and returns the message followed by the
    // lines kept, in brackets and separated by "; ": "FILE: not a readable
    // PNG image (libpng error: Read Error)".
    std::string With(const std::string& message);

private:
    void Stop();

    int kept_ = -1;           // where standard error goes meanwhile
    int standardError_ = -1;  // standard error itself, to give back
};
