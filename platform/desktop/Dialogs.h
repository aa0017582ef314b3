#pragma once
// Modal boxes. Every message, prompt and error box goes through one
// replaceable dialog host: the desktop host shows real dialogs; tests install
// a host that records each box and answers from a script.

#include <string>

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // A message with an OK button; returns when it is closed.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // A one-line text prompt with OK and Cancel. Returns the text entered when
    // OK is pressed and the default when the prompt is cancelled or closed.
    virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) = 0;
    // An error box with a stop icon and an OK button.
    virtual void ShowError(const std::string& title, const std::string& text) = 0;
};

// Installs a host and returns the one it replaces; nullptr restores the
// desktop host.
DialogHost* SetDialogHost(DialogHost* host);
DialogHost& CurrentDialogHost();

// The longest text the prompt's field takes.
constexpr int InputBoxMaxLength = 255;

// A message box titled with the application's title.
void ShowMessage(const std::string& text);

// A prompt titled with the caption. While a quit request is pending it closes
// at once, as if cancelled, and gives the default.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText);
