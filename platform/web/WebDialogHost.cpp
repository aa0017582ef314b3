// The boxes in the page: a message, an error or a prompt over the form,
// which takes no pointer or click while it is open. The handler that opened
// a box waits until it is closed (Asyncify), as it does on the desktop.

#include "platform/desktop/PlatformDialogHost.h"

#include "platform/web/BrowserCalls.h"
#include "platform/web/WebWidgets.h"

#include <vector>

namespace {

enum class BoxKind { Message = 0, Error = 1 };

// Room for the longest answer the prompt takes, in UTF-8.
constexpr int AnswerCapacity = 4 * InputBoxMaxLength + 1;

class PageDialogHost : public DialogHost {
public:
    void ShowMessage(const std::string& title, const std::string& text) override
    {
        ShowForms(); // the form shows what the handler drew before the box
        quelvara_show_box(int(BoxKind::Message), title.c_str(), text.c_str(), OkButtonText().c_str());
    }

    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override
    {
        ShowForms();
        std::vector<char> answer(AnswerCapacity);
        const int length = quelvara_ask_text(caption.c_str(), prompt.c_str(), defaultText.c_str(), OkButtonText().c_str(),
                                             CancelButtonText().c_str(), answer.data(), AnswerCapacity);
        if (length < 0)
            return defaultText;
        return std::string(answer.data(), std::size_t(length));
    }

    void ShowError(const std::string& title, const std::string& text) override
    {
        ShowForms();
        quelvara_show_box(int(BoxKind::Error), title.c_str(), text.c_str(), OkButtonText().c_str());
    }
};

} // namespace

DialogHost& PlatformDialogHost()
{
    static PageDialogHost host;
    return host;
}
