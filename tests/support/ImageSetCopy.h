#pragma once
// Image directories for tests: copies of the shipped set, whole or in part,
// that a test may then damage.

#include <QTemporaryDir>

#include <string>

class ImageSetCopy {
public:
    // A copy of the shipped image set (BMP and WAV files) in a new temporary
    // directory; with onlyMarker, the first picture alone.
    explicit ImageSetCopy(bool onlyMarker = false);

    std::string Path() const { return dir_.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }

    void Remove(const std::string& name);
    void Write(const std::string& name, const QByteArray& bytes);
    // Saves a 24-bit BMP of the given size, all white but one black pixel.
    void WriteBmp(const std::string& name, int width, int height);

private:
    QTemporaryDir dir_;
};
