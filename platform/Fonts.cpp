/*
 * Turns a font description into a Qt font, falling back to the system's general font when the
 * named family is missing.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdlib>

QFont ToQFont(const TFont& font)
{
    const QString wanted = QString::fromStdString(font.Name);
    QFont result;
    if (QFontDatabase::hasFamily(wanted))
        result.setFamily(wanted);
    else
        result = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    result.setPixelSize(std::max(1, std::abs(font.Height)));
    return result;
}
