#pragma once
// A dialog host for tests: records every modal box and answers prompts from a
// script, so no test ever waits for a person.

#include "platform/desktop/Dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct RecordedBox {
    enum class Kind { Message, Prompt, Error };
    Kind kind;
    std::string title;
    std::string text;  // the message, or the prompt's label
    std::string caption; // prompts only
};

class ScriptedDialogHost : public DialogHost {
public:
    // Installs itself for its lifetime.
    ScriptedDialogHost();
    ~ScriptedDialogHost() override;

    // Answers for the coming prompts in order; std::nullopt cancels.
    void QueueAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }

    // Runs while each box is "open", before it is answered: a test can look
    // at the window as the user would see it then.
    std::function<void(const RecordedBox&)> whileOpen;

    const std::vector<RecordedBox>& Boxes() const { return boxes_; }
    std::vector<std::string> Messages() const; // texts of the message boxes only
    void Clear() { boxes_.clear(); }

    void ShowMessage(const std::string& title, const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void ShowError(const std::string& title, const std::string& text) override;

private:
    void Record(RecordedBox box);

    DialogHost* previous_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<RecordedBox> boxes_;
};
