#include "platform/desktop/UserSettings.h"

#include "platform/desktop/QtText.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>

namespace {

// The INI form, in <config>/<program>/<program>.conf. The folder is looked up
// anew each time: it follows XDG_CONFIG_HOME as it is now.
QString SettingsFile(const std::string& program)
{
    const QString name = ToQString(program);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + name + "/" + name +
           ".conf";
}

} // namespace

TUserSettings::TUserSettings(const std::string& program) : program_(program)
{
    const QString fileName = SettingsFile(program);
    QSettings file(fileName, QSettings::NativeFormat);
    const QStringList names = file.allKeys();
    // A file with text but no value that can be read is damaged too.
    const bool unreadableText = names.isEmpty() && QFileInfo(fileName).size() > 0;
    if (file.status() != QSettings::NoError || unreadableText) {
        std::cerr << program_ << ": the settings in " << FileName()
                  << (file.status() == QSettings::AccessError ? " cannot be read" : " are damaged")
                  << "; they are not used\n";
        return;
    }
    for (const QString& name : names)
        values_[name.toStdString()] = file.value(name).toString().toStdString();
}

std::vector<std::string> TUserSettings::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, value] : values_)
        names.push_back(name);
    return names;
}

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
}

void TUserSettings::Clear()
{
    values_.clear();
}

bool TUserSettings::Save()
{
    QSettings file(SettingsFile(program_), QSettings::NativeFormat);
    file.clear();
    for (const auto& [name, value] : values_)
        file.setValue(ToQString(name), ToQString(value));
    file.sync();
    if (file.status() != QSettings::NoError) {
        std::cerr << program_ << ": the settings cannot be written to " << FileName() << '\n';
        return false;
    }
    return true;
}

std::string TUserSettings::FileName() const
{
    return SettingsFile(program_).toStdString();
}
