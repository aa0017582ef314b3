#pragma once
// What the objects are shown as: pictures, or letters whose samples come from
// the Arial or the Times letters. The game keeps it as two options (letters or
// pictures, and the typeface), the lab as one choice; both ask here which
// image each use of an object takes.

#include "images/ImageFiles.h"

enum class ObjectMode { Pictures, ArialLetters, TimesLetters };

// The mode of the game's two options. The typeface matters only for letters.
constexpr ObjectMode ModeOf(bool letterMode, bool useArial)
{
    if (!letterMode)
        return ObjectMode::Pictures;
    return useArial ? ObjectMode::ArialLetters : ObjectMode::TimesLetters;
}

constexpr bool IsLetterMode(ObjectMode mode)
{
    return mode != ObjectMode::Pictures;
}

// The sample is drawn from, and the object dragged is, the picture or the
// chosen letter.
constexpr ImageKind SampleSourceKind(ObjectMode mode)
{
    switch (mode) {
    case ObjectMode::ArialLetters: return ImageKind::ArialLetter;
    case ObjectMode::TimesLetters: return ImageKind::TimesLetter;
    default: return ImageKind::Picture;
    }
}

// The image placed in a cell, the one whose size a sample walks, and the
// candidate the computer compares with are the picture or the Arial letter.
constexpr ImageKind UprightKind(ObjectMode mode)
{
    return IsLetterMode(mode) ? ImageKind::ArialLetter : ImageKind::Picture;
}

// The drop test measures the picture or the Times letter.
constexpr ImageKind BoundsKind(ObjectMode mode)
{
    return IsLetterMode(mode) ? ImageKind::TimesLetter : ImageKind::Picture;
}
