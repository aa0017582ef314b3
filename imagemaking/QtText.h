#pragma once
// Our strings, which hold UTF-8, as Qt's; Qt's toStdString gives them back.

#include <QString>

#include <string_view>

inline QString QtText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
