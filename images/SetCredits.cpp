#include "images/SetCredits.h"

#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {

constexpr const char* ObjectsKey = "objects";
constexpr const char* EmojiKey = "emoji";
constexpr const char* SansKey = "sans";
constexpr const char* SerifKey = "serif";
constexpr std::array KnownKeys = {ObjectsKey, EmojiKey, SansKey, SerifKey};

struct OwnObjectsWord {
    OwnObjects own;
    const char* word;
};
constexpr std::array OwnObjectsWords = {
    OwnObjectsWord{OwnObjects::PicturesAndLetters, "pictures and letters"},
    OwnObjectsWord{OwnObjects::Pictures, "pictures"},
    OwnObjectsWord{OwnObjects::Letters, "letters"},
};

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<OwnObjects> OwnObjectsOf(const std::string& word)
{
    for (const OwnObjectsWord& known : OwnObjectsWords)
        if (word == known.word)
            return known.own;
    return std::nullopt;
}

const char* WordOf(OwnObjects own)
{
    for (const OwnObjectsWord& known : OwnObjectsWords)
        if (own == known.own)
            return known.word;
    return "";
}

} // namespace

std::string EncodeSetCredits(const SetCredits& credits)
{
    std::string text = "# What this image set is made of: quelvara-lab make-set wrote it, the game reads it.\n";
    text += std::string(ObjectsKey) + ": " + WordOf(credits.own) + "\n";
    if (!credits.emojiFamily.empty())
        text += std::string(EmojiKey) + ": " + credits.emojiFamily + "\n";
    text += std::string(SansKey) + ": " + credits.sansFamily + "\n";
    text += std::string(SerifKey) + ": " + credits.serifFamily + "\n";
    return text;
}

SetCredits ReadSetCredits(const std::string& directory)
{
    const std::filesystem::path file = std::filesystem::path(directory) / SetCreditsFile;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return ShippedCredits;
    // Reading a named pipe or a device could wait for ever.
    if (!std::filesystem::is_regular_file(file, error))
        throw Exception(WithArguments(Translate("SetCredits", "%1 normal bir dosya değil"), {file.string()}));
    std::ifstream in(file);
    if (!in)
        throw Exception(WithArguments(Translate("SetCredits", "%1 okunamıyor"), {file.string()}));

    std::map<std::string, std::string> values;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t colon = line.find(':');
        const std::string key = Trimmed(line.substr(0, colon));
        const std::string value = colon == std::string::npos ? "" : Trimmed(line.substr(colon + 1));
        const bool known = std::find(KnownKeys.begin(), KnownKeys.end(), key) != KnownKeys.end();
        if (!known || values.count(key) || value.empty() || (key == ObjectsKey && !OwnObjectsOf(value)))
            //: %1 the file, %2 the line's number, %3 the line. The keys and the words after "objects:" stay in
            //: English: they are the file's own.
            throw Exception(WithArguments(
                Translate("SetCredits", "%1, satır %2: \"%3\" anlaşılmadı; her satır \"objects: letters\" (ya da "
                                        "pictures, ya da pictures and letters), \"emoji: AİLE\", \"sans: AİLE\" ve "
                                        "\"serif: AİLE\" anahtarlarından birini bir kez verir"),
                {file.string(), std::to_string(lineNumber), line}));
        values[key] = value;
    }
    for (const char* required : {ObjectsKey, SansKey, SerifKey})
        if (!values.count(required))
            //: %1 the file, %2 a key it lacks
            throw Exception(WithArguments(Translate("SetCredits", "%1 dosyasında \"%2:\" satırı yok"),
                                          {file.string(), required}));

    SetCredits credits;
    credits.own = *OwnObjectsOf(values[ObjectsKey]);
    credits.emojiFamily = values.count(EmojiKey) ? values[EmojiKey] : "";
    credits.sansFamily = values[SansKey];
    credits.serifFamily = values[SerifKey];
    return credits;
}

std::string ObjectTitle(const ObjectName& name, OwnObjects own, ObjectMode mode)
{
    switch (own) {
    case OwnObjects::Letters:
        return name.letter;
    case OwnObjects::Pictures:
        return IsLetterMode(mode) ? name.letter : name.name;
    case OwnObjects::PicturesAndLetters:
        break;
    }
    return name.letter + " " + name.name;
}
