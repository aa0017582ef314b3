#include "platform/desktop/UserSettings.h"

#include "platform/desktop/QtText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>
#include <map>

namespace {

// The INI form, in <config>/<program>/<program>.conf. The folder is looked up
// anew each time: it follows XDG_CONFIG_HOME as it is now (QSettings' own
// default paths are fixed at their first use).
QString SettingsFile(const std::string& program)
{
    const QString name = ToQString(program);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + name + "/" + name +
           ".conf";
}

// Whether the file holds anything but blanks: such a file without a value
// QSettings can read is damaged, not empty.
bool HoldsText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return !file.readAll().trimmed().isEmpty();
}

// QSettings reads a file once per process and tells a format error only
// then: a file read again unchanged comes from its memory, without the error.
// The verdict on a file is kept for as long as the file stays as it was.
struct Verdict {
    qint64 size;
    QDateTime modified;
    std::string problem;
};
std::map<QString, Verdict>& Verdicts()
{
    static std::map<QString, Verdict> verdicts;
    return verdicts;
}

} // namespace

TUserSettings::TUserSettings(const std::string& program) : program_(program)
{
    const QString fileName = SettingsFile(program);
    const QSettings file(fileName, QSettings::IniFormat);
    const QStringList names = file.allKeys();
    const QFileInfo info(fileName);
    if (file.status() == QSettings::AccessError || (info.exists() && !info.isFile()))
        problem_ = "cannot be read";
    else if (file.status() == QSettings::FormatError || (names.isEmpty() && HoldsText(fileName)))
        problem_ = "is damaged";
    const auto known = Verdicts().find(fileName);
    if (problem_.empty() && known != Verdicts().end() && known->second.size == info.size() &&
        known->second.modified == info.lastModified())
        problem_ = known->second.problem;
    Verdicts()[fileName] = {info.size(), info.lastModified(), problem_};
    if (!problem_.empty())
        return;
    for (const QString& name : names)
        values_[name.toStdString()] = file.value(name).toString().toStdString();
}

bool TUserSettings::Save()
{
    if (changed_.empty())
        return true;
    if (!problem_.empty()) {
        changed_.clear();
        return false; // whoever read the file was told why
    }
    QSettings file(SettingsFile(program_), QSettings::IniFormat);
    for (const auto& [name, value] : changed_) {
        if (value)
            file.setValue(ToQString(name), ToQString(*value));
        else
            file.remove(ToQString(name));
    }
    changed_.clear();
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    // Told once: the next change would only say it again.
    static bool failureTold = false;
    if (!failureTold) {
        std::cerr << program_ << ": the settings cannot be written to " << FileName() << '\n';
        failureTold = true;
    }
    return false;
}

void TUserSettings::Clear()
{
    const QString fileName = SettingsFile(program_);
    values_.clear();
    changed_.clear();
    problem_.clear();
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        problem_ = "cannot be removed";
}

std::string TUserSettings::FileName() const
{
    return SettingsFile(program_).toStdString();
}
