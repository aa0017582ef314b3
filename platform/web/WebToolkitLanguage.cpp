#include "platform/desktop/ToolkitLanguage.h"

// The page has no toolkit with texts of its own: its boxes' buttons come
// from the program's catalogue, and the browser's own menus follow the
// browser's language.
bool UseToolkitLanguage(const std::string& /*language*/)
{
    return false;
}
