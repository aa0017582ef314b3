#pragma once
// Little-endian field writers for the BMP and WAV headers.

#include <QByteArray>
#include <QtGlobal>

inline void AppendLittleEndian16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

inline void AppendLittleEndian32(QByteArray& bytes, quint32 value)
{
    AppendLittleEndian16(bytes, quint16(value & 0xFFFF));
    AppendLittleEndian16(bytes, quint16(value >> 16));
}
