#pragma once

#include <QByteArray>

// A small tmpfs (256 KiB) mounted over an existing folder for a test, gone
// again with the object; mounting needs root.
class FullFileSystem {
public:
    explicit FullFileSystem(const QByteArray& folder);
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;
    ~FullFileSystem();

    bool mounted() const { return mounted_; }

    // Writes a filler file until the system refuses; true when it did refuse.
    bool fill() const;

private:
    QByteArray folder_;
    bool mounted_ = false;
};
