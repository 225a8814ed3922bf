#include "full_file_system.h"

#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

FullFileSystem::FullFileSystem(const char* folder)
    : folder_(folder)
    , mounted_(::mount("varnadel-test", folder, "tmpfs", 0, "size=256k") == 0)
{
}

FullFileSystem::~FullFileSystem()
{
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

bool FullFileSystem::fill() const
{
    const int filler = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    bool refused = false;
    for (int written = 0; filler >= 0 && !refused && written < 1024; ++written)
        refused = ::write(filler, block.data(), block.size()) != static_cast<ssize_t>(block.size());
    if (filler >= 0)
        ::close(filler);
    return refused;
}
