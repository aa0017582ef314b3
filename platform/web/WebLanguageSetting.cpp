// The page keeps no language choice: it speaks only the source language.

#include "platform/desktop/LanguageSetting.h"

std::string RememberedLanguage()
{
    return {};
}

void RememberLanguage(const std::string& /*language*/) {}
