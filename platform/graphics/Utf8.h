#pragma once
// Counting the characters of UTF-8 text, where a letter such as "ş" takes
// two bytes: a character begins at every byte that does not continue another
// (continuing bytes are 10xxxxxx).

#include <cstddef>
#include <string_view>

constexpr bool BeginsUtf8Character(unsigned char byte)
{
    return (byte & 0xC0) != 0x80;
}

constexpr std::size_t Utf8Length(std::string_view text)
{
    std::size_t characters = 0;
    for (const char byte : text)
        characters += BeginsUtf8Character(static_cast<unsigned char>(byte));
    return characters;
}

// The number of bytes of the first `characters` characters: a cut there
// splits no character.
constexpr std::size_t Utf8PrefixBytes(std::string_view text, std::size_t characters)
{
    std::size_t begun = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (BeginsUtf8Character(static_cast<unsigned char>(text[i])) && ++begun > characters)
            return i;
    return text.size();
}
