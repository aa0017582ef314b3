/*
 * Stores and reads the chosen language under one key of the program's QSettings; a key never
 * written reads back as an empty string.
 */
#include "platform/desktop/LanguageSetting.h"

#include <QSettings>

namespace {

// The program's settings file: ~/.config/quelvara/quelvara.conf.
const QString SettingsOwner = QStringLiteral("quelvara");
const QString SettingsName = QStringLiteral("quelvara");
const QString LanguageKey = QStringLiteral("language");

} // namespace

std::string RememberedLanguage()
{
    const QSettings settings(SettingsOwner, SettingsName);
    return settings.value(LanguageKey).toString().toStdString();
}

void RememberLanguage(const std::string& language)
{
    QSettings settings(SettingsOwner, SettingsName);
    settings.setValue(LanguageKey, QString::fromStdString(language));
}
