#include "cli_standard_output.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <streambuf>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t bufferSize = 1 << 16;

[[noreturn]] void endWithWriteFailure(std::string_view programName, int error)
{
    std::string line{programName};
    line += ": cannot write the output: ";
    line += std::strerror(error);
    line += '\n';
    // Straight to the descriptor: standard error is all that is left to tell
    // it on, and if that fails too, nothing is.
    static_cast<void>(::write(STDERR_FILENO, line.data(), line.size()));
    std::_Exit(exitOutputFailed);
}

class StandardOutputBuffer : public std::streambuf {
public:
    explicit StandardOutputBuffer(std::string_view programName)
        : programName_(programName)
        // A descriptor closed at the start (>&-) may be handed to the next
        // file this process opens; nothing must be written into that file.
        , closedAtStart_(::fcntl(STDOUT_FILENO, F_GETFD) == -1)
    {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    // Writes everything still held; returns only when it is all written.
    void flushAll()
    {
        const char* next = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        if (left > 0 && closedAtStart_)
            endWithWriteFailure(programName_, EBADF);
        while (left > 0) {
            const ssize_t written = ::write(STDOUT_FILENO, next, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                endWithWriteFailure(programName_, written < 0 ? errno : EIO);
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

protected:
    int_type overflow(int_type character) override
    {
        flushAll();
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(character);
            pbump(1);
        }
        return traits_type::not_eof(character);
    }

    int sync() override
    {
        flushAll();
        return 0;
    }

private:
    std::string_view programName_;
    bool closedAtStart_;
    // Left unset: only what is written is read, and clearing all of it would
    // cost every run, a one-line answer included, sixteen pages of stack.
    std::array<char, bufferSize> buffer_;
};

// Standard error. Its stream is unit-buffered, as std::cerr is, so that
// nothing waits in it when the program ends at a failed write of the output.
// A message that cannot be written there has nowhere else to go, so a
// failure is dropped.
class StandardErrorBuffer : public std::streambuf {
public:
    StandardErrorBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    StandardErrorBuffer(const StandardErrorBuffer&) = delete;
    StandardErrorBuffer& operator=(const StandardErrorBuffer&) = delete;
    ~StandardErrorBuffer() override { flushAll(); }

    void flushAll()
    {
        const char* next = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        while (left > 0) {
            const ssize_t written = ::write(STDERR_FILENO, next, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

protected:
    int_type overflow(int_type character) override
    {
        flushAll();
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(character);
            pbump(1);
        }
        return traits_type::not_eof(character);
    }

    int sync() override
    {
        flushAll();
        return 0;
    }

private:
    std::array<char, 1024> buffer_;
};

} // namespace

int runWithStandardOutput(std::string_view programName,
                          const std::function<int(std::ostream& out, std::ostream& err)>& command)
{
    StandardOutputBuffer buffer(programName);
    StandardErrorBuffer errorBuffer;
    std::ostream out(&buffer);
    std::ostream err(&errorBuffer);
    err.setf(std::ios_base::unitbuf);
    const int code = command(out, err);
    errorBuffer.flushAll();
    buffer.flushAll();
    return code;
}
