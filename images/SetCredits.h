#pragma once
// What an image set is made of, as its maker wrote it down beside the images:
// whose objects it holds (its maker's pictures, letters or both), and what
// drew them. The game starts a set of letters in letter mode and gives the
// set's credits in its About message; the lab names the objects by it.
// The shipped set has no such file: it is the ShippedCredits.

#include "images/ObjectMode.h"
#include "images/ObjectNames.h"

#include <string>

// The file a made set carries its credits in: lines of "key: value".
inline constexpr const char* SetCreditsFile = "kunye.txt";

// Which of the set's objects its maker brought. The other kind is the
// shipped set's, kept so that the game can play both modes.
enum class OwnObjects { PicturesAndLetters, Pictures, Letters };

struct SetCredits {
    OwnObjects own = OwnObjects::PicturesAndLetters;
    // The emoji font the pictures were drawn from; empty when they are the
    // maker's own pictures.
    std::string emojiFamily = "Noto Color Emoji";
    // The typefaces of the letters: the Arial role and the Times role.
    std::string sansFamily = "Liberation Sans";
    std::string serifFamily = "Liberation Serif";

    bool operator==(const SetCredits&) const = default;
};

// The credits of the shipped set.
inline const SetCredits ShippedCredits{};

// The credits file's text.
std::string EncodeSetCredits(const SetCredits& credits);

// The credits of the set in the directory: its credits file when it has one,
// else ShippedCredits. A UTF-8 byte order mark at its start is passed over.
// Raises Exception, in the game's language, naming the file and the line,
// when the file is there but is not a regular file, cannot be read, is larger
// than a credits file ever is, holds a line too long or not UTF-8 text, or
// does not hold each key once with a value it knows. The message quotes the
// start of the line, each byte that is not visible text written as \xNN.
SetCredits ReadSetCredits(const std::string& directory);

// A set of letters alone is played in letter mode from the start.
constexpr bool StartsInLetterMode(const SetCredits& credits)
{
    return credits.own == OwnObjects::Letters;
}

// How an object is called in a mode: its letter and its name where the set
// pairs them (the shipped set: "K kedi"); a set of letters by the letter
// alone ("Σ"); a set of pictures by the picture's name, and by the shipped
// letter it keeps in the letter modes.
std::string ObjectTitle(const ObjectName& name, OwnObjects own, ObjectMode mode);
