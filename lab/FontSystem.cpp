#include "lab/FontSystem.h"

#include <QGuiApplication>


namespace {

QtMessageHandler QtsOwnHandler = nullptr;

// The offscreen platform asks for the desktop session's runtime folder, which
// a headless run has no need of; Qt's note that there is none is dropped,
// every other message passed on.
void DropRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    if (QtsOwnHandler)
        QtsOwnHandler(type, context, message);
}

} // namespace

void StartFontSystem()
{
    if (QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps references to its arguments for its lifetime.
    static int argumentCount = 1;
    static char programName[] = "quelvara-lab";
    static char* arguments[] = {programName, nullptr};
    QtsOwnHandler = qInstallMessageHandler(DropRuntimeFolderNote);
    // Kept until the process ends: destroying it among the static objects at
    // exit would run after parts of Qt it needs are gone.
    new QGuiApplication(argumentCount, arguments);
}
