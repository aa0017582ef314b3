#pragma once
// The shape of the shipped image set: how many objects, how big each image
// is, and how the files are named. Shared by the generator and its tests.

#include <array>
#include <string>
#include <string_view>

namespace ImageSetLayout {

constexpr int ObjectRows = 5;
constexpr int ObjectColumns = 6;
constexpr int ObjectCount = ObjectRows * ObjectColumns;

constexpr int ImageWidth = 100;
constexpr int ImageHeight = 80;
// Every image keeps this many pixels of pure white on each side, so a dragged
// object never touches the grid line of the cell it is dropped into.
constexpr int WhiteMargin = 2;

constexpr std::string_view PicturePrefix = "resim_";
constexpr std::string_view ArialLetterPrefix = "arial_";
constexpr std::string_view TimesLetterPrefix = "times_";
constexpr std::array<std::string_view, 3> ImageFilePrefixes = {PicturePrefix, ArialLetterPrefix,
                                                                TimesLetterPrefix};

constexpr std::string_view RightDropSoundFile = "dogru.wav";
constexpr std::string_view WrongDropSoundFile = "yanlis.wav";

constexpr int SoundSampleRate = 44100;

// "resim_" with row 2 and column 1 gives "resim_2_1.bmp".
inline std::string ImageFileName(std::string_view prefix, int row, int column)
{
    std::string name(prefix);
    name += char('0' + row);
    name += '_';
    name += char('0' + column);
    name += ".bmp";
    return name;
}

inline int ObjectRow(int objectIndex) { return objectIndex / ObjectColumns; }
inline int ObjectColumn(int objectIndex) { return objectIndex % ObjectColumns; }

} // namespace ImageSetLayout
