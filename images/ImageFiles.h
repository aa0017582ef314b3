#pragma once
// The files of an image set: which images are read from files and which are
// made, how the files are named, and the two sounds beside them.

#include <array>
#include <string>
#include <string_view>

// The five images of each object. The silhouettes are made from the picture
// and the Arial letter at start-up; the other three are read from files.
enum class ImageKind { Picture, PictureSilhouette, ArialLetter, ArialSilhouette, TimesLetter };
constexpr int ImageKindCount = 5;

// The kinds read from files, in the order their files are listed.
constexpr std::array<ImageKind, 3> FileImageKinds = {ImageKind::Picture, ImageKind::ArialLetter,
                                                     ImageKind::TimesLetter};

// The file name prefix of a kind read from files: "resim_", "arial_" or
// "times_"; nullptr for the silhouettes, which are made.
constexpr const char* FilePrefixOf(ImageKind kind)
{
    switch (kind) {
    case ImageKind::Picture: return "resim_";
    case ImageKind::ArialLetter: return "arial_";
    case ImageKind::TimesLetter: return "times_";
    default: return nullptr;
    }
}

// The file of one image: the prefix, row, "_", column and ".bmp";
// "resim_" with row 2 and column 1 gives "resim_2_1.bmp".
inline std::string ImageFileName(std::string_view prefix, int row, int column)
{
    return std::string(prefix) + std::to_string(row) + "_" + std::to_string(column) + ".bmp";
}

// Between a directory and a file name.
inline constexpr const char* PathSeparator = "/";

// The file whose presence marks a directory as holding the image set: the
// first picture.
inline constexpr const char* MarkerFile = "resim_0_0.bmp";

// A set made for a class may name its objects itself, in this file beside
// its images; the shipped set's names are those of the objects' table.
inline constexpr const char* ObjectNamesFile = "nesneler.txt";

// The sounds of a right and a wrong drop.
inline constexpr const char* RightDropSoundFile = "dogru.wav";
inline constexpr const char* WrongDropSoundFile = "yanlis.wav";
