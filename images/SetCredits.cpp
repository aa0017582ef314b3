#include "images/SetCredits.h"

#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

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

// A credits file is a few short lines that make-set writes. A file edited
// into something else is refused from its first KiBs: reading, quoting or
// showing all of a huge line would hold the game up for minutes.
constexpr std::size_t LongestLine = 1024;             // bytes, without the line's end
constexpr std::size_t LargestFile = 64 * LongestLine; // bytes
// A line that is not understood is quoted by its start, as far as this many
// characters.
constexpr std::size_t QuotedCharacters = 60;

// The byte order mark some editors put at the start of UTF-8 text.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 character at the start of the text, or 0 when its
// bytes are not UTF-8 (an overlong form, a surrogate, a stray or missing
// continuing byte); its code point goes to `codePoint`.
std::size_t Utf8CharacterLength(std::string_view text, char32_t& codePoint)
{
    // The forms of a first byte: its marking bits, the bits of the code
    // point it carries, the length it begins, and the smallest code point
    // of that length (a smaller one written longer is overlong).
    struct Lead {
        unsigned char marking;
        unsigned char mask;
        unsigned char valueBits;
        std::size_t length;
        char32_t smallest;
    };
    constexpr std::array Leads = {
        Lead{0x00, 0x80, 0x7F, 1, 0x0},
        Lead{0xC0, 0xE0, 0x1F, 2, 0x80},
        Lead{0xE0, 0xF0, 0x0F, 3, 0x800},
        Lead{0xF0, 0xF8, 0x07, 4, 0x10000},
    };
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto lead = std::find_if(Leads.begin(), Leads.end(),
                                   [&](const Lead& form) { return (byte(0) & form.mask) == form.marking; });
    if (lead == Leads.end())
        return 0;
    const std::size_t length = lead->length;
    const char32_t smallest = lead->smallest;
    codePoint = byte(0) & lead->valueBits;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// Characters that show nothing, or move the text around them: control
// characters, and the invisible format characters (a byte order mark inside
// the text, zero-width spaces and joiners, direction marks).
bool IsInvisible(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0xAD ||
           (codePoint >= 0x200B && codePoint <= 0x200F) || (codePoint >= 0x2028 && codePoint <= 0x202E) ||
           (codePoint >= 0x2060 && codePoint <= 0x206F) || codePoint == 0xFEFF;
}

// Whether the line is text a person wrote: UTF-8, without control
// characters (a tab is a blank).
bool IsPlainText(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8CharacterLength(line.substr(at), codePoint);
        if (length == 0 || (codePoint < 0x20 && codePoint != '\t') || codePoint == 0x7F)
            return false;
        at += length;
    }
    return true;
}

// The line as a message quotes it: its first QuotedCharacters characters,
// each byte that is not UTF-8 or shows nothing written as \xNN, so that
// the whole message reaches the reader and every byte of the fault is seen;
// "..." when the line goes on.
std::string Quoted(std::string_view line)
{
    std::string quoted;
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < line.size() && characters < QuotedCharacters; ++characters) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8CharacterLength(line.substr(at), codePoint);
        if (length > 0 && !IsInvisible(codePoint)) {
            quoted += line.substr(at, length);
            at += length;
            continue;
        }
        for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
            constexpr const char* HexDigits = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(line[at + i]);
            quoted += std::string("\\x") + HexDigits[byte >> 4] + HexDigits[byte & 0xF];
        }
        at += std::max<std::size_t>(length, 1);
    }
    return at < line.size() ? quoted + "..." : quoted;
}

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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Exception(WithArguments(Translate("SetCredits", "%1 okunamıyor"), {file.string()}));
    std::string text(LargestFile + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad())
        throw Exception(WithArguments(Translate("SetCredits", "%1 okunamıyor"), {file.string()}));
    text.resize(std::size_t(in.gcount()));
    // Of a larger file, the lines that start within the bound are read: the
    // first fault among them is the one named.
    const bool wholeFile = text.size() <= LargestFile;
    text.resize(std::min(text.size(), LargestFile));
    if (text.starts_with(Utf8ByteOrderMark))
        text.erase(0, Utf8ByteOrderMark.size());

    std::map<std::string, std::string> values;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // A line cut by the bound is read only when it is too long anyway.
            if (!wholeFile && text.size() - start <= LongestLine)
                break;
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) // a Windows line end
            line.pop_back();
        if (line.size() > LongestLine)
            //: %1 the file, %2 the line's number, %3 the start of the line, %4 the longest line
            throw Exception(WithArguments(
                Translate("SetCredits", "%1, satır %2: \"%3\" çok uzun; bir satır en çok %4 bayttır"),
                {file.string(), std::to_string(lineNumber), Quoted(line), std::to_string(LongestLine)}));
        if (!IsPlainText(line))
            //: %1 the file, %2 the line's number, %3 the line, each byte that is not text shown by its hexadecimal value
            throw Exception(WithArguments(
                Translate("SetCredits", "%1, satır %2: \"%3\" düz UTF-8 metin değil; dosya UTF-8 olarak "
                                        "kaydedilmeli"),
                {file.string(), std::to_string(lineNumber), Quoted(line)}));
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
                {file.string(), std::to_string(lineNumber), Quoted(line)}));
        values[key] = value;
    }
    if (!wholeFile)
        //: %1 the file, %2 the largest size
        throw Exception(WithArguments(Translate("SetCredits", "%1 bir künye dosyası için çok büyük: en çok %2 bayt "
                                                              "olabilir"),
                                      {file.string(), std::to_string(LargestFile)}));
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
