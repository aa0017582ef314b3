#pragma once
// The lab's standard output: file descriptor 1 through a buffer of its own,
// which keeps the reason the first failed write gave. std::cout forgets it,
// so a command whose output failed long before its end (a full disk, a
// closed pipe) could only say that writing failed, not why.

#include <array>
#include <streambuf>

class StandardOutputBuffer : public std::streambuf {
public:
    StandardOutputBuffer();
    ~StandardOutputBuffer() override;

    // The errno of the first write that failed, 0 while none has. After a
    // failure nothing more is written.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    // Writes what the buffer holds; false when it cannot.
    bool WriteBuffered();

    std::array<char, 1 << 16> buffer_;
    int error_ = 0;
};
