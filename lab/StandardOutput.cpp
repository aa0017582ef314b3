/*
 * Buffers standard output in 64 KiB and writes it to descriptor 1, resuming after partial writes
 * and EINTR, while keeping the first failure.
 */
#include "lab/StandardOutput.h"

#include <unistd.h>

#include <cerrno>

StandardOutputBuffer::StandardOutputBuffer()
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::~StandardOutputBuffer()
{
    WriteBuffered();
}

bool StandardOutputBuffer::WriteBuffered()
{
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
        const ssize_t written = write(STDOUT_FILENO, next, std::size_t(pptr() - next));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would loop forever, so it is recorded as EIO.
        if (written <= 0)
            error_ = written < 0 ? errno : EIO;
        else
            next += written;
    }
    // The buffer is reset even after a failure, so the unwritten bytes are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type character)
{
    if (!WriteBuffered())
        return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        sputc(traits_type::to_char_type(character));
    return traits_type::not_eof(character);
}

int StandardOutputBuffer::sync()
{
    return WriteBuffered() ? 0 : -1;
}
