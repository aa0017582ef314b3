#pragma once
// Writing an output file so that it is never left half-written: the bytes go
// to a temporary file in the target's directory, which replaces the target
// only once it is complete. Until then, and whenever anything fails, the old
// file stays as it was and the temporary is removed.

#include <QImage>

#include <span>
#include <string>
#include <string_view>

// A picture format the lab writes: the ending of a file name that asks for
// it, and Qt's name of the format.
struct PictureFormat {
    const char* ending;
    const char* name;
};
inline constexpr PictureFormat PngFormat{".png", "PNG"};
inline constexpr PictureFormat SvgFormat{".svg", "SVG"};
inline constexpr PictureFormat BmpFormat{".bmp", "BMP"};

// The format a picture named on the command line is written in: the one
// whose ending the name has, in any case; for a device (written directly,
// see OutputFile) the first of the formats. A name with another ending, or
// none, is a usage error that names the endings: "p.gif: a picture is
// written as .png or .svg".
PictureFormat PictureFormatOf(const std::string& fileName, std::span<const PictureFormat> formats);

// Whether the two names lead to the same file, through any path or link;
// for a file not there yet, whether they lead to the same place.
bool NameTheSameFile(const std::string& first, const std::string& second);

class OutputFile {
public:
    // Creates the temporary file. The name is taken byte for byte, as the file
    // system takes it. A WorkError "cannot create FILE: reason" when it cannot
    // be made.
    explicit OutputFile(std::string fileName);
    // Removes the temporary file unless Commit succeeded.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // A WorkError "cannot write FILE: reason" when the bytes cannot be written.
    void Write(std::string_view bytes);

    // Writes the image encoded in the format.
    void WriteImage(const QImage& image, const PictureFormat& format);

    // Puts the complete file in the target's place. A WorkError saying whether
    // writing or renaming failed, and why; Interrupted, and the old file left
    // as it was, when a signal has come.
    void Commit();

    const std::string& FileName() const { return fileName_; }

private:
    [[noreturn]] void Fail(const char* what, int error);
    void Discard();

    std::string fileName_;   // as given, for messages
    std::string targetName_; // the file replaced: a symbolic link's target
    std::string temporaryName_; // empty when the target is written directly
    int descriptor_ = -1;
};
