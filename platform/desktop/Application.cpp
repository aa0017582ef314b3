#include "platform/desktop/Application.h"

#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Session.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstddef>

namespace {
TApplication theApplication;

// Arguments for the GUI application: only the program's name, since the
// program takes nothing from its command line.
int qtArgc = 1;
char qtProgramName[] = "quelvara";
char* qtArgv[] = {qtProgramName, nullptr};
} // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    if (!QApplication::instance()) {
        // Kept for the whole process: windows may still be torn down while
        // static objects end.
        new QApplication(qtArgc, qtArgv);
    }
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

void TApplication::ShowException(const std::exception& error)
{
    std::string message = error.what();
    // An error box ends its message with a full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    CurrentDialogHost().ShowError(Title(), message);
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(Translate("Application", "Bilinmeyen hata")));
    }
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

HWND TApplication::Handle() const
{
    return const_cast<TApplication*>(this);
}

std::string TApplication::Title() const
{
    return ProgramTitle();
}

bool TApplication::QuitRequested() const
{
    return QuitPending();
}

void TApplication::DiscardQuitRequestForTesting()
{
    SetQuitPending(false);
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

void TApplication::RegisterForm(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    const auto* at = static_cast<const std::byte*>(static_cast<const void*>(form));
    const auto* storage = static_cast<const std::byte*>(creation_.storage);
    if (storage && at >= storage && at < storage + creation_.size) {
        ownedForms_.push_back(form);
        creation_.setReference();
        creation_ = {};
    }
}

void TApplication::UnregisterForm(TForm* form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
    std::erase(ownedForms_, form);
}

bool PostMessage(HWND window, unsigned message, int, int)
{
    if (window != Application->Handle() || message != WM_QUIT)
        return false;
    Application->RequestQuit();
    return true;
}
