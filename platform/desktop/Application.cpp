/*
 * Holds the single application object, shows errors from event handlers in a box, takes quit
 * requests, and adopts the form that CreateForm is building.
 */
#include "platform/desktop/Application.h"

#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Session.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <algorithm>
#include <cstddef>

namespace {
TApplication theApplication;
} // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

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
        // Exceptions that do not derive from std::exception are shown with a fixed translated
        // message.
        ShowException(Exception(Translate("Application", "Bilinmeyen hata")));
    }
}

HWND TApplication::Handle() const
{
    // The handle is the application object's own address, which PostMessage compares against.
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

void TApplication::RegisterForm(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    // A form counts as the one being created when its address lies inside the storage CreateForm
    // reserved. Only then is its reference set and the application made its owner. Clearing
    // creation_ afterwards means any later registration cannot match that storage again.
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
    // Any other window or message returns false and does nothing.
    if (window != Application->Handle() || message != WM_QUIT)
        return false;
    Application->RequestQuit();
    return true;
}
