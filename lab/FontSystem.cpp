#include "lab/FontSystem.h"

#include <QGuiApplication>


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
    // Kept until the process ends: destroying it among the static objects at
    // exit would run after parts of Qt it needs are gone.
    new QGuiApplication(argumentCount, arguments);
}
