#pragma once
// The layer's texts are UTF-8; the toolkit's are QStrings. Internal to the
// desktop layer.

#include <QString>

#include <string>

inline QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text);
}
