#include "data/user_data_folder.h"

#include <cstdlib>

namespace {

std::filesystem::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path{} : std::filesystem::path{value};
}

} // namespace

std::optional<std::filesystem::path> userDataFolder()
{
    const std::filesystem::path dataHome = environmentPath("XDG_DATA_HOME");
    if (dataHome.is_absolute()) {
        return dataHome;
    }
    const std::filesystem::path home = environmentPath("HOME");
    if (home.is_absolute()) {
        return home / ".local" / "share";
    }
    return std::nullopt;
}
