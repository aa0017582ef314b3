/*
 * Holds the quit flag in a file-local variable; the title comes from the executable's file name,
 * with a fixed fallback.
 */
#include "platform/desktop/Session.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
bool quitPending = false;
}

std::string ProgramTitle()
{
    const QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty())
        return QFileInfo(path).fileName().toStdString();
    return "quelvara";
}

bool QuitPending()
{
    return quitPending;
}

void SetQuitPending(bool pending)
{
    quitPending = pending;
}
