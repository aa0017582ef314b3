/*
 * Walks a command's arguments front to back. Take hands out the next one and splits "--name=value"
 * into the name and a pending value. TakeValue must consume that value, or TakeNoValue reject it,
 * before the next Take. ParseInteger and RejectArgument turn bad text into UsageError messages
 * that name the option.
 */
#include "lab/CommandLine.h"

#include <charconv>

Arguments::Arguments(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

std::string Arguments::Take()
{
    // A value still pending means the option before never claimed it, so it is refused here rather
    // than silently dropped.
    if (hasPendingValue_)
        throw UsageError("option value '" + pendingValue_ + "' follows an option that takes none");
    std::string argument = arguments_.at(next_++);
    const std::size_t equals = argument.find('=');
    // Only a double-dash argument is split, at its first '=': "--angle=90=1" gives "--angle" with
    // value "90=1", while "-o=x" stays whole.
    if (argument.starts_with("--") && equals != std::string::npos) {
        pendingValue_ = argument.substr(equals + 1);
        hasPendingValue_ = true;
        argument.resize(equals);
    }
    return argument;
}

std::string Arguments::TakeValue(const std::string& option)
{
    if (hasPendingValue_) {
        hasPendingValue_ = false;
        return std::move(pendingValue_);
    }
    if (AtEnd())
        throw UsageError(option + " needs a value");
    return arguments_[next_++];
}

void Arguments::TakeNoValue(const std::string& option)
{
    if (hasPendingValue_)
        throw UsageError(option + " takes no value");
}

bool Arguments::AsksForHelp() const
{
    for (const std::string& argument : arguments_)
        if (argument == "--help")
            return true;
    return false;
}

int ParseInteger(const std::string& option, const std::string& text, int lowest, int highest)
{
    const std::string range = " (a whole number from " + std::to_string(lowest) + " to " +
                              std::to_string(highest) + ")";
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A whole number too large for an int is out of range too.
    const bool whole = !text.empty() && stop == end && (error == std::errc() || error == std::errc::result_out_of_range);
    if (!whole)
        throw UsageError(option + " '" + text + "' is not a whole number" + range);
    if (error == std::errc::result_out_of_range || value < lowest || value > highest)
        throw UsageError(option + " " + text + " is out of range" + range);
    return value;
}

void RejectArgument(const std::string& argument)
{
    if (argument.starts_with("-"))
        throw UsageError("unknown option " + argument);
    throw UsageError("unexpected argument '" + argument + "'");
}
