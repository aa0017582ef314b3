#include "app/PlayerSettings.h"

#include "platform/desktop/UserSettings.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <ostream>

LaunchOptions Launch;

namespace {

// The names under which the settings are stored.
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

constexpr const char* KnownKeys[] = {SoundKey,       ObjectsKey, TypefaceKey, ShuffleKey,   VisualFeedbackKey,
                                     FullScreenKey,  WidthKey,   HeightKey,   MaximizedKey, LastImageSetKey};

// Reads the stored values into the settings. The first value it does not
// understand, or a name it does not know, is kept as the reason why the
// file is not used.
class SettingsReader {
public:
    explicit SettingsReader(const TUserSettings& stored) : stored_(stored)
    {
        for (const std::string& name : stored.Names())
            if (std::find(std::begin(KnownKeys), std::end(KnownKeys), name) == std::end(KnownKeys))
                NotUnderstood(name, *stored.Read(name));
    }

    // A choice between two texts: the first gives true.
    void Choice(const char* key, const char* whenTrue, const char* whenFalse, bool& value)
    {
        const std::optional<std::string> text = stored_.Read(key);
        if (!text)
            return;
        if (*text == whenTrue || *text == whenFalse)
            value = *text == whenTrue;
        else
            NotUnderstood(key, *text);
    }

    void Flag(const char* key, bool& value) { Choice(key, "true", "false", value); }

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

    void Text(const char* key, std::string& value)
    {
        if (const std::optional<std::string> text = stored_.Read(key))
            value = *text;
    }

    const std::string& Problem() const { return problem_; }

private:
    // A damaged file's text may be anything: the warning quotes its start.
    static constexpr std::size_t QuotedLength = 60;

    void NotUnderstood(const std::string& key, const std::string& text)
    {
        if (problem_.empty())
            problem_ = (key + "=" + text).substr(0, QuotedLength);
    }

    const TUserSettings& stored_;
    std::string problem_;
};

const char* FlagText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

PlayerSettings ReadPlayerSettings(const TUserSettings& stored, std::ostream& warnings)
{
    PlayerSettings settings;
    SettingsReader read(stored);
    read.Flag(SoundKey, settings.soundOn);
    read.Choice(ObjectsKey, "letters", "pictures", settings.letterMode);
    read.Choice(TypefaceKey, "arial", "times", settings.useArial);
    read.Flag(ShuffleKey, settings.randomArrangement);
    read.Flag(VisualFeedbackKey, settings.visualFeedback);
    read.Flag(FullScreenKey, settings.fullScreen);
    const std::optional<int> width = read.Side(WidthKey);
    const std::optional<int> height = read.Side(HeightKey);
    if (width && height)
        settings.windowSize = WindowSize{*width, *height};
    read.Flag(MaximizedKey, settings.maximized);
    read.Text(LastImageSetKey, settings.lastImageSet);
    // A file the game did not write as it is, it does not half use.
    if (!read.Problem().empty()) {
        warnings << SettingsProgramName << ": the settings in " << stored.FileName() << " are damaged ("
                 << read.Problem() << " is not understood); they are not used\n";
        return PlayerSettings{};
    }
    return settings;
}

void WritePlayerSettings(const PlayerSettings& settings, TUserSettings& stored)
{
    stored.Clear();
    stored.Write(SoundKey, FlagText(settings.soundOn));
    stored.Write(ObjectsKey, settings.letterMode ? "letters" : "pictures");
    stored.Write(TypefaceKey, settings.useArial ? "arial" : "times");
    stored.Write(ShuffleKey, FlagText(settings.randomArrangement));
    stored.Write(VisualFeedbackKey, FlagText(settings.visualFeedback));
    stored.Write(FullScreenKey, FlagText(settings.fullScreen));
    if (settings.windowSize) {
        stored.Write(WidthKey, std::to_string(settings.windowSize->width));
        stored.Write(HeightKey, std::to_string(settings.windowSize->height));
        stored.Write(MaximizedKey, FlagText(settings.maximized));
    }
    if (!settings.lastImageSet.empty())
        stored.Write(LastImageSetKey, settings.lastImageSet);
}
