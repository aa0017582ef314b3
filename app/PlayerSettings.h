#pragma once
// What the game remembers for its player between runs (the language, the
// options, the window, the image set played last) and how this run starts:
// the remembered settings with what the command line asks on top.

#include "images/ImageDirectory.h"

#include <iosfwd>
#include <optional>
#include <string>

class TUserSettings;

// The client area of a window the player may resize, in screen pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Every value starts as the game starts on the first day.
struct PlayerSettings {
    bool soundOn = true;           // "Sessiz" unchecked
    bool letterMode = false;       // "Harf" rather than "Resim"
    bool useArial = true;          // "Arial" rather than "Times"
    bool randomArrangement = true; // "Rasgele" checked
    bool visualFeedback = false;   // "Görsel geri bildirim"
    bool fullScreen = false;
    // A window the player may resize and maximise, shown at this size;
    // none: the fixed window of the form's own size.
    std::optional<WindowSize> windowSize;
    bool maximized = false;
    // The folder of the image set played last; empty when none was.
    std::string lastImageSet;
    bool operator==(const PlayerSettings&) const = default;
};

// How this run starts. The entry point fills it before the window is made;
// left as it is, the game starts as it always has and remembers nothing.
struct LaunchOptions {
    PlayerSettings settings;
    // A set folder the command line names: looked at before any other.
    std::string imageSet;
    // Where the installed image set is looked for when neither the working
    // directory nor the folder played last holds one; a test gives its own.
    std::string installedImageSet = InstalledImageDirectory();
    // Where the window writes the settings whenever they change; nowhere
    // when none is given.
    TUserSettings* rememberIn = nullptr;
};
extern LaunchOptions Launch;

// The smallest and largest window sizes taken from the command line or the
// settings.
constexpr int SmallestWindowSide = 100;
constexpr int LargestWindowSide = 16384;

// The settings as stored. A value the game does not understand is passed
// over, the first day's value taken in its place, with a warning on
// `warnings` naming the file and the value; a name the game does not know
// (a newer version's) is no concern of this version's and is left alone.
PlayerSettings ReadPlayerSettings(const TUserSettings& stored, std::ostream& warnings);
// Writes into the file the settings that differ from those stored, and
// nothing else; false when the file could not be written.
bool WritePlayerSettings(const PlayerSettings& settings, TUserSettings& stored);

// The language chosen with --language at an earlier start, kept in the same
// file; empty when none was. Remembering an empty one forgets it.
std::string RememberedLanguage();
void RememberLanguage(const std::string& language);

// The program's name in the user's configuration folder.
inline constexpr const char* SettingsProgramName = "quelvara";
