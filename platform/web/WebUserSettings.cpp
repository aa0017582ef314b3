// The page keeps no settings between visits: each visit starts as on the
// first day. What the program writes is kept for this visit only.

#include "platform/desktop/UserSettings.h"

TUserSettings::TUserSettings(const std::string& program) : program_(program) {}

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

bool TUserSettings::Save()
{
    changed_.clear();
    return true;
}

void TUserSettings::Clear()
{
    values_.clear();
    changed_.clear();
    problem_.clear();
}

// No file: the program's name says whose settings they are.
std::string TUserSettings::FileName() const
{
    return program_;
}
