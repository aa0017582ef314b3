#pragma once
// Our strings, which hold UTF-8, as Qt's; Qt's toStdString gives them back.

#include <QString>
#include <QStringDecoder>

#include <string_view>

// Bytes that are not UTF-8 come out as U+FFFD: check them first where that
// matters (IsUtf8).
inline QString QtText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Whether the bytes are UTF-8 text.
inline bool IsUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}
