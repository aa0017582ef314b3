#pragma once
// Reading a command's arguments, and the two kinds of failure every command
// reports: a command line it cannot follow (exit status 2) and work it could
// not do (exit status 1).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

constexpr int ExitSuccess = 0;
constexpr int ExitFailedWork = 1;
constexpr int ExitBadUsage = 2;

// The command line asks for something the command cannot do.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The work could not be done: a file that cannot be read or written, an
// image set the game could not use.
class WorkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments of one command, taken from the front one at a time. An option
// takes its value from the next argument or after "=" ("--angle 90",
// "--angle=90").
class Arguments {
public:
    explicit Arguments(std::vector<std::string> arguments);

    bool AtEnd() const { return next_ >= arguments_.size(); }

    // Takes the next argument. An option written "--name=value" comes back as
    // "--name", its value kept for TakeValue.
    std::string Take();

    // The value of the option Take just returned; a usage error when the
    // option is the last argument.
    std::string TakeValue(const std::string& option);

    // For an option that takes no value: a usage error when one was given
    // after "=".
    void TakeNoValue(const std::string& option);

    // Whether "--help" stands anywhere among the arguments.
    bool AsksForHelp() const;

private:
    std::vector<std::string> arguments_;
    std::size_t next_ = 0;
    std::string pendingValue_;
    bool hasPendingValue_ = false;
};

// A whole decimal number from lowest to highest, or a usage error that names
// the option and its range.
int ParseInteger(const std::string& option, const std::string& text, int lowest, int highest);

// A usage error for an argument the command does not know.
[[noreturn]] void RejectArgument(const std::string& argument);
