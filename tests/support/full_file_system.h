#pragma once

#include <string>

// A small tmpfs (256 KiB) mounted over an existing folder for a test, gone
// again with the object; mounting needs root.
class FullFileSystem {
public:
    // `folder` is the name's bytes as the system takes them.
    explicit FullFileSystem(const char* folder);
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;
    ~FullFileSystem();

    bool mounted() const { return mounted_; }

    // Writes a filler file until the system refuses; true when it did refuse.
    bool fill() const;

private:
    std::string folder_;
    bool mounted_ = false;
};
