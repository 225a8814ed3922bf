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

constexpr std::size_t outputBufferSize = 1 << 16;
// Messages are short, and every page of stack below the buffers is one that
// the command's own calls then touch for the first time.
constexpr std::size_t errorBufferSize = 1 << 10;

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

using FailureAction = void (*)(std::string_view programName, int error);

// A stream buffer on a descriptor of its own; what a write cannot take goes
// to `failed` with the system's error number, or is dropped without one.
template<std::size_t bufferSize>
class DescriptorBuffer : public std::streambuf {
public:
    DescriptorBuffer(int descriptor, std::string_view programName, FailureAction failed)
        : descriptor_(descriptor)
        , programName_(programName)
        , failed_(failed)
        // A descriptor closed at the start (>&-) may be handed to the next
        // file this process opens; nothing must be written into that file.
        , closedAtStart_(::fcntl(descriptor, F_GETFD) == -1)
    {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // Writes everything still held, unless a write fails.
    void flushAll()
    {
        const char* next = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        if (left > 0 && closedAtStart_)
            return fail(EBADF);
        while (left > 0) {
            const ssize_t written = ::write(descriptor_, next, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return fail(written < 0 ? errno : EIO);
            next += written;
            left -= static_cast<std::size_t>(written);
        }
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
    void fail(int error) const
    {
        if (failed_ != nullptr)
            failed_(programName_, error);
    }

    int descriptor_;
    std::string_view programName_;
    FailureAction failed_;
    bool closedAtStart_;
    // Left unset: only what is written is read, and clearing all of it would
    // cost every run, a one-line answer included, sixteen pages of stack.
    std::array<char, bufferSize> buffer_;
};

} // namespace

int runWithStandardOutput(std::string_view programName,
                          const std::function<int(std::ostream& out, std::ostream& err)>& command)
{
    DescriptorBuffer<outputBufferSize> buffer(STDOUT_FILENO, programName, endWithWriteFailure);
    // A message that cannot be written to standard error has nowhere else
    // to go. Its stream is unit-buffered, as std::cerr is, so that nothing
    // waits in it when the program ends at a failed write of the output.
    DescriptorBuffer<errorBufferSize> errorBuffer(STDERR_FILENO, programName, nullptr);
    std::ostream out(&buffer);
    std::ostream err(&errorBuffer);
    err.setf(std::ios_base::unitbuf);
    const int code = command(out, err);
    errorBuffer.flushAll();
    buffer.flushAll();
    return code;
}
