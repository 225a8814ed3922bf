#pragma once

#include "core/lunar_date.h"

#include <string>

// "2023/2L/1" for the first day of the leap second month of 2023, for the
// messages of a failed check.
inline std::string describe(const LunarDate& date)
{
    return std::to_string(date.year) + "/" + std::to_string(date.month) + (date.isLeap ? "L/" : "/") +
        std::to_string(date.day);
}
