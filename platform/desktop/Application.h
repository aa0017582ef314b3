#pragma once
// The application: it creates the forms, runs the event loop, runs every event
// handler and shows the exceptions that leave one, and takes quit requests.

#include "platform/desktop/Form.h"
#include "platform/graphics/Types.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

// An opaque handle to the application's own window, the target of PostMessage.
using HWND = void*;

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;

    // Makes the GUI application ready; reuses one that already exists.
    void Initialize();

    // Creates a form, which the application owns from then on. The reference
    // is set when the form's base (TForm) is built and registers itself, so
    // that code in FormClass's own constructor reaches the form through it;
    // before that it is null. The first form created becomes the main form.
    // If the constructor raises, the reference is cleared and the exception
    // goes on to the caller.
    template <class FormClass>
    void CreateForm(FormClass*& reference)
    {
        // Built in storage of its own, so that the reference can name the
        // form while it is being built.
        void* storage = ::operator new(sizeof(FormClass));
        reference = nullptr;
        creation_ = {storage, sizeof(FormClass),
                     [&reference, storage] { reference = static_cast<FormClass*>(storage); }};
        try {
            new (storage) FormClass(this);
        } catch (...) {
            creation_ = {};
            reference = nullptr;
            ::operator delete(storage);
            throw;
        }
    }

    // Shows the main form if it is not yet visible and runs the event loop
    // until the main form is closed or a quit request is taken.
    void Run();

    // Shows the exception's message in an error box titled with Title().
    void ShowException(const std::exception& error);

    // Runs an event handler; an exception that leaves it is shown with
    // ShowException and the event loop goes on.
    void Dispatch(const std::function<void()>& handler);

    // Handles the events waiting in the queue, then returns.
    void ProcessMessages();

    TForm* MainForm() const { return mainForm_; }
    HWND Handle() const;
    // The executable's name; captions of message and error boxes.
    std::string Title() const;

    // A quit request has been posted and not yet taken by the event loop.
    bool QuitRequested() const;
    void RequestQuit();
    // Tests that start the program without running its loop drop the request.
    void DiscardQuitRequestForTesting();

    // Each form announces itself once, when its base is built; the first is
    // the main form, and the one CreateForm is building becomes the
    // application's, its reference set.
    void RegisterForm(TForm* form);
    void UnregisterForm(TForm* form);

private:
    void TakeQuitRequest();

    // The form CreateForm is building: its storage and how to set its reference.
    struct FormCreation {
        void* storage = nullptr;
        std::size_t size = 0;
        std::function<void()> setReference;
    };

    TForm* mainForm_ = nullptr;
    std::vector<TForm*> ownedForms_;
    FormCreation creation_;
    class QEventLoop* mainLoop_ = nullptr; // while Run's loop runs
};

extern TApplication* Application;

constexpr unsigned WM_QUIT = 0x0012;

// Posts a message to the application's queue. Only WM_QUIT is understood: it
// ends the event loop as soon as the loop takes it; a modal prompt open or
// opened while it is pending closes as if cancelled.
bool PostMessage(HWND window, unsigned message, int wParam, int lParam);
