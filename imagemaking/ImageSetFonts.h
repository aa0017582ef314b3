#pragma once
// The font families the image set is drawn with, and where Debian gets them.

struct FontFamily {
    const char* family;
    const char* debianPackage;
};

inline constexpr FontFamily ArialFamily = {"Liberation Sans", "fonts-liberation2"};  // Arial's metrics
inline constexpr FontFamily TimesFamily = {"Liberation Serif", "fonts-liberation2"}; // Times's metrics
inline constexpr FontFamily EmojiFamily = {"Noto Color Emoji", "fonts-noto-color-emoji"};
inline constexpr FontFamily RequiredFamilies[] = {ArialFamily, TimesFamily, EmojiFamily};
