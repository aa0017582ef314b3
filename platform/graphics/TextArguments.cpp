// Filling the values into a text: plain C++, so that every platform shares it.

#include "platform/graphics/Translation.h"

std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t number = marker ? std::size_t(text[i + 1] - '1') : 0;
        if (marker && number < arguments.size()) {
            result += arguments[number];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
