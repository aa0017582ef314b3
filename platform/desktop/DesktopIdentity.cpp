/*
 * Gives the program's windows their desktop identity: the desktop entry name goes to Qt, and the
 * window icon is assembled from the PNG renderings in the installed hicolor folders, falling back
 * to the desktop's icon theme when none load.
 */
#include "platform/desktop/DesktopIdentity.h"

#include "platform/graphics/InstalledFiles.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <filesystem>
#include <system_error>

namespace {

// Every rendering of the icon in the installed hicolor theme, one per size
// folder ("48x48/apps/<id>.png" and so on).
QIcon InstalledIcon(const std::string& iconName)
{
    QIcon icon;
    const std::string data = InstalledDataDirectory();
    if (data.empty())
        return icon;
    std::error_code error;
    // The error_code overload does not throw: a missing hicolor folder yields an empty loop and a
    // null icon.
    for (const auto& sizeFolder : std::filesystem::directory_iterator(data + "/icons/hicolor", error)) {
        const std::filesystem::path file = sizeFolder.path() / "apps" / (iconName + ".png");
        const QPixmap rendering(QString::fromStdString(file.string()));
        // A size folder without this icon gives a null pixmap and is skipped.
        if (!rendering.isNull())
            icon.addPixmap(rendering);
    }
    return icon;
}

} // namespace

void SetDesktopIdentity(const std::string& desktopEntryId)
{
    const QString id = QString::fromStdString(desktopEntryId);
    QGuiApplication::setDesktopFileName(id);
    QIcon icon = InstalledIcon(desktopEntryId);
    // Null when the data directory is unknown or no rendering was found.
    if (icon.isNull())
        icon = QIcon::fromTheme(id);
    QGuiApplication::setWindowIcon(icon);
}
