#include "engine/gregorian_month.h"

#include <chrono>

std::int32_t daysInMonth(std::int32_t year, std::int32_t month)
{
    if (month < 1 || month > 12) {
        return 0;
    }
    const std::chrono::year_month_day_last last{
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<std::int32_t>(static_cast<unsigned>(last.day()));
}
