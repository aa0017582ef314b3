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

// Why an image file was not read.
enum class ImageReadFailure {
    CannotOpen, // missing, unreadable, or not a regular file
    NotValid,   // no image of a kind read, damaged, or beyond the limits
    NoMemory,   // no memory for its pixels
};

// The image loader's error. Its message is the loader's own text ("Cannot
// open file <name>", "Bitmap image is not valid" or "Not enough memory to
// read file <name>"); callers that say more tell the failures apart by
// Failure(), never by the text.
class ImageReadError : public Exception {
public:
    ImageReadError(ImageReadFailure failure, const std::string& fileName)
        : Exception(MessageOf(failure, fileName)), failure_(failure), fileName_(fileName)
    {
    }
    ImageReadFailure Failure() const { return failure_; }
    const std::string& FileName() const { return fileName_; }

private:
    static std::string MessageOf(ImageReadFailure failure, const std::string& fileName)
    {
        switch (failure) {
        case ImageReadFailure::CannotOpen: return "Cannot open file " + fileName;
        case ImageReadFailure::NoMemory: return "Not enough memory to read file " + fileName;
        case ImageReadFailure::NotValid: break;
        }
        return "Bitmap image is not valid";
    }

    ImageReadFailure failure_;
    std::string fileName_;
};
