#include "platform/graphics/DecimalSeparator.h"

#include "platform/web/BrowserCalls.h"

// The browser's language decides, as the user's locale does on the desktop.
std::string UserDecimalSeparator()
{
    char separator[8] = {};
    quelvara_decimal_separator(separator);
    return separator[0] ? std::string(separator) : std::string(".");
}
