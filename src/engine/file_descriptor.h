#pragma once

// An open file of the system, closed once. A failure to close is said, for
// a file system may report a failed write only then.

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <unistd.h>

class FileDescriptor {
public:
    explicit FileDescriptor(int number)
        : number_(number)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { static_cast<void>(close()); }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

    // Why the file did not close, in the system's words; nothing when it did
    // or was not open.
    std::optional<std::string> close()
    {
        if (number_ < 0)
            return std::nullopt;
        const int closed = ::close(number_);
        number_ = -1;
        if (closed != 0 && errno != EINTR)
            return std::string(std::strerror(errno));
        return std::nullopt;
    }

private:
    int number_;
};
