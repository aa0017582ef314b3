/*
 * Reads the system locale's decimal point, falling back to "." when empty.
 */
#include "platform/graphics/DecimalSeparator.h"

#include <QLocale>

std::string UserDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? std::string(".") : separator.toStdString();
}
