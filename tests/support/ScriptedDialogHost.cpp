/*
 * Stands in as the program's dialog host while it lives. Each box is stored in order, and the
 * whileOpen hook runs before prompts are answered from a queue.
 */
#include "support/ScriptedDialogHost.h"

#include <stdexcept>

// The host that was installed before is kept here and restored by the destructor. Nested hosts
// must therefore end in the reverse order of their creation.
ScriptedDialogHost::ScriptedDialogHost() : previous_(SetDialogHost(this)) {}

ScriptedDialogHost::~ScriptedDialogHost()
{
    SetDialogHost(previous_);
}

std::vector<std::string> ScriptedDialogHost::Messages() const
{
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes_)
        if (box.kind == RecordedBox::Kind::Message)
            texts.push_back(box.text);
    return texts;
}

void ScriptedDialogHost::Record(RecordedBox box)
{
    boxes_.push_back(box);
    // The hook receives the stored copy, so it sees the box already counted in Boxes().
    if (whileOpen)
        whileOpen(boxes_.back());
}

void ScriptedDialogHost::ShowMessage(const std::string& title, const std::string& text)
{
    Record({RecordedBox::Kind::Message, title, text, {}});
}

std::string ScriptedDialogHost::InputBox(const std::string& caption, const std::string& prompt,
                                         const std::string& defaultText)
{
    // For a prompt, the caption fills both the title and caption fields.
    Record({RecordedBox::Kind::Prompt, caption, prompt, caption});
    // A prompt with no queued answer throws instead of blocking.
    if (answers_.empty())
        throw std::logic_error("the test did not script an answer for the prompt \"" + prompt + "\"");
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    // A queued std::nullopt returns the default text offered by the caller.
    return answer ? *answer : defaultText;
}

void ScriptedDialogHost::ShowError(const std::string& title, const std::string& text)
{
    Record({RecordedBox::Kind::Error, title, text, {}});
}
