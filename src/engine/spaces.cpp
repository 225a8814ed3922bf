#include "engine/spaces.h"

std::string spaces(std::int32_t count)
{
    return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}
