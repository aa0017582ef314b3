/*
 * Converts PlayerSettings to and from key and text pairs in TUserSettings. Reading starts from the
 * first day's values and overwrites only the values found and understood, through SettingsReader.
 * Writing goes through Store, which compares each value with the stored text: unchanged keys are
 * not rewritten, and absent optional values remove their keys. The language sits in the same file
 * but is handled on its own, and each call opens a fresh TUserSettings under SettingsProgramName.
 */
#include "app/PlayerSettings.h"

#include "platform/desktop/UserSettings.h"

#include <charconv>
#include <ostream>

// Built during static initialisation, when installedImageSet's initialiser calls
// InstalledImageDirectory.
LaunchOptions Launch;

namespace {

// The names under which the settings are stored.
constexpr const char* LanguageKey = "language";
// Renaming a key leaves values under the old name unread and still in the file.
constexpr const char* SoundKey = "options/sound";
constexpr const char* ObjectsKey = "options/objects";
constexpr const char* TypefaceKey = "options/typeface";
constexpr const char* ShuffleKey = "options/shuffle";
constexpr const char* VisualFeedbackKey = "options/visualFeedback";
constexpr const char* FullScreenKey = "window/fullScreen";
constexpr const char* WidthKey = "window/width";
constexpr const char* HeightKey = "window/height";
constexpr const char* MaximizedKey = "window/maximized";
constexpr const char* LastImageSetKey = "images/lastSet";

// A choice stored as one of two texts.
struct ChoiceTexts {
    // Stored texts are compared exactly, so "True" or "1" is not understood.
    const char* whenTrue;
    const char* whenFalse;
};
constexpr ChoiceTexts FlagTexts{"true", "false"};
constexpr ChoiceTexts ObjectsTexts{"letters", "pictures"};
constexpr ChoiceTexts TypefaceTexts{"arial", "times"};

// Reads the stored values into the settings; a value it does not understand
// is told on the warnings and leaves the setting as it was.
class SettingsReader {
public:
    // Holds references, so stored and warnings must outlive the reader.
    SettingsReader(const TUserSettings& stored, std::ostream& warnings) : stored_(stored), warnings_(warnings) {}

    // A missing key leaves the value untouched. For ObjectsKey, "letters" sets true, "pictures"
    // sets false and "Letters" only warns.
    void Choice(const char* key, ChoiceTexts texts, bool& value)
    {
        const std::optional<std::string> text = stored_.Read(key);
        if (!text)
            return;
        if (*text == texts.whenTrue || *text == texts.whenFalse)
            value = *text == texts.whenTrue;
        else
            NotUnderstood(key, *text);
    }

    // Accepts only a whole decimal number in the allowed range. "800px" fails the end check, "50"
    // fails the range check and "99999999999" makes from_chars report an error.
    std::optional<int> Side(const char* key)
    {
        const std::optional<std::string> text = stored_.Read(key);
        if (!text)
            return std::nullopt;
        int side = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), side);
        if (error != std::errc() || end != text->data() + text->size() || side < SmallestWindowSide ||
            side > LargestWindowSide) {
            NotUnderstood(key, *text);
            return std::nullopt;
        }
        return side;
    }

    // Any stored text is taken as it stands, even an empty one.
    void Text(const char* key, std::string& value)
    {
        if (const std::optional<std::string> text = stored_.Read(key))
            value = *text;
    }

private:
    // A damaged file's text may be anything: the warning quotes its start.
    static constexpr std::size_t QuotedLength = 60;

    // The key is counted in the quoted length, so for "window/width" at most 47 characters of the
    // value are shown.
    void NotUnderstood(const std::string& key, const std::string& text)
    {
        warnings_ << SettingsProgramName << ": the setting " << (key + "=" + text).substr(0, QuotedLength)
                  << " in " << stored_.FileName() << " is not understood; it is passed over\n";
    }

    const TUserSettings& stored_;
    std::ostream& warnings_;
};

// Writes the value when it is not the one stored: the file changes only
// where the settings did.
void Store(TUserSettings& stored, const char* key, const std::optional<std::string>& value)
{
    // Two empty optionals are equal, so removing an absent key writes nothing, and neither does
    // storing the same text again.
    if (stored.Read(key) == value)
        return;
    if (value)
        stored.Write(key, *value);
    else
        stored.Remove(key);
}

std::string ChoiceText(bool value, ChoiceTexts texts)
{
    return value ? texts.whenTrue : texts.whenFalse;
}

} // namespace

// Values are read in this order, and the warnings appear in the same order.
PlayerSettings ReadPlayerSettings(const TUserSettings& stored, std::ostream& warnings)
{
    PlayerSettings settings;
    SettingsReader read(stored, warnings);
    read.Choice(SoundKey, FlagTexts, settings.soundOn);
    read.Choice(ObjectsKey, ObjectsTexts, settings.letterMode);
    read.Choice(TypefaceKey, TypefaceTexts, settings.useArial);
    read.Choice(ShuffleKey, FlagTexts, settings.randomArrangement);
    read.Choice(VisualFeedbackKey, FlagTexts, settings.visualFeedback);
    read.Choice(FullScreenKey, FlagTexts, settings.fullScreen);
    const std::optional<int> width = read.Side(WidthKey);
    const std::optional<int> height = read.Side(HeightKey);
    // Width and height count only together: a missing or bad one drops both, leaving the fixed
    // window. The maximized flag is still read.
    if (width && height)
        settings.windowSize = WindowSize{*width, *height};
    read.Choice(MaximizedKey, FlagTexts, settings.maximized);
    read.Text(LastImageSetKey, settings.lastImageSet);
    return settings;
}

bool WritePlayerSettings(const PlayerSettings& settings, TUserSettings& stored)
{
    Store(stored, SoundKey, ChoiceText(settings.soundOn, FlagTexts));
    Store(stored, ObjectsKey, ChoiceText(settings.letterMode, ObjectsTexts));
    Store(stored, TypefaceKey, ChoiceText(settings.useArial, TypefaceTexts));
    Store(stored, ShuffleKey, ChoiceText(settings.randomArrangement, FlagTexts));
    Store(stored, VisualFeedbackKey, ChoiceText(settings.visualFeedback, FlagTexts));
    Store(stored, FullScreenKey, ChoiceText(settings.fullScreen, FlagTexts));
    // Only a window the player may resize has a size to keep.
    const std::optional<WindowSize>& size = settings.windowSize;
    // Without a size, width, height and maximized are all removed, so a stored maximized flag
    // always comes with a size.
    Store(stored, WidthKey, size ? std::optional(std::to_string(size->width)) : std::nullopt);
    Store(stored, HeightKey, size ? std::optional(std::to_string(size->height)) : std::nullopt);
    Store(stored, MaximizedKey, size ? std::optional(ChoiceText(settings.maximized, FlagTexts)) : std::nullopt);
    // An empty folder removes the key, and reading then leaves lastImageSet empty.
    Store(stored, LastImageSetKey,
          settings.lastImageSet.empty() ? std::nullopt : std::optional(settings.lastImageSet));
    // Save runs every time, even when Store changed nothing.
    return stored.Save();
}

std::string RememberedLanguage()
{
    // An absent key gives "", which ChosenLanguage passes over unless "" is among the spoken
    // languages.
    return TUserSettings(SettingsProgramName).Read(LanguageKey).value_or("");
}

void RememberLanguage(const std::string& language)
{
    TUserSettings stored(SettingsProgramName);
    // An empty language removes the key rather than storing an empty text.
    Store(stored, LanguageKey, language.empty() ? std::nullopt : std::optional(language));
    stored.Save();
}
