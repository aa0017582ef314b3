// The application's event loop on the desktop: Qt's, with the quit request
// posted to it.

#include "platform/desktop/Application.h"

#include "numberformat/FormatSettings.h"
#include "platform/desktop/Session.h"
#include "platform/graphics/DecimalSeparator.h"

#include <QApplication>
#include <QEventLoop>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
// Arguments for the GUI application: only the program's name, since the
// program takes nothing from its command line.
int qtArgc = 1;
char qtProgramName[] = "quelvara";
char* qtArgv[] = {qtProgramName, nullptr};

// The program's windows keep the light classic colours whatever the desktop's
// theme: a dark theme would make the window colour, and with it every
// silhouette, dark. Qt's own light palette is the one its Fusion style
// comes with.
void UseLightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    if (fusion)
        QApplication::setPalette(fusion->standardPalette());
}
} // namespace

void TApplication::Initialize()
{
    if (!QApplication::instance()) {
        // Kept for the whole process: windows may still be torn down while
        // static objects end.
        new QApplication(qtArgc, qtArgv);
    }
    UseLightPalette();
    FormatSettings.DecimalSeparator = UserDecimalSeparator();
}

void TApplication::Run()
{
    if (mainForm_ && !mainForm_->Visible())
        mainForm_->Show();
    // A quit request posted during start-up ends the loop as soon as it starts.
    if (QuitPending()) {
        SetQuitPending(false);
    } else {
        QEventLoop loop;
        mainLoop_ = &loop;
        loop.exec();
        mainLoop_ = nullptr;
    }
    for (auto it = ownedForms_.rbegin(); it != ownedForms_.rend(); ++it)
        delete *it;
    ownedForms_.clear();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::RequestQuit()
{
    SetQuitPending(true);
    QTimer::singleShot(0, QCoreApplication::instance(), [this] { TakeQuitRequest(); });
}

void TApplication::TakeQuitRequest()
{
    if (!QuitPending())
        return;
    // A modal box open when the request comes closes first, as if cancelled;
    // the request then comes back to the loop that remains.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        QTimer::singleShot(0, QCoreApplication::instance(), [this] { TakeQuitRequest(); });
        return;
    }
    // Before the main loop runs, the request waits for Run.
    if (mainLoop_) {
        SetQuitPending(false);
        mainLoop_->exit(0);
    }
}
