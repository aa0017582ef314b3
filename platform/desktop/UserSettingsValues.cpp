// The values a program's settings hold while it runs, and the names changed
// since they were last kept: the same on every platform, which keeps them
// where it can (UserSettings.cpp on the desktop, the page's storage in the
// browser).

#include "platform/desktop/UserSettings.h"

std::optional<std::string> TUserSettings::Read(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void TUserSettings::Write(const std::string& name, const std::string& value)
{
    values_[name] = value;
    changed_[name] = value;
}

void TUserSettings::Remove(const std::string& name)
{
    values_.erase(name);
    changed_[name] = std::nullopt;
}
