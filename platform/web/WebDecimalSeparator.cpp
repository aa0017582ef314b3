#include "platform/graphics/DecimalSeparator.h"

#include "platform/web/BrowserCalls.h"

// The browser's language decides, as the user's locale does on the desktop.
// Every number written asks for it: it is asked of the browser once.
std::string UserDecimalSeparator()
{
    static const std::string separator = [] {
        char text[8] = {};
        quelvara_decimal_separator(text);
        return text[0] ? std::string(text) : std::string(".");
    }();
    return separator;
}
