#pragma once
// The one exception class of the desktop layer. The layer raises it for its
// own failures (a file that cannot be opened, a bitmap that is not valid) and
// the program raises it for conditions it cannot compute. An exception that
// leaves an event handler is shown to the user in an error box.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
