#include "engine/current_date_time.h"

#include <cstdint>

#include "engine/date_time_parts.h"

DateTime currentDateTime()
{
    // localtime_r reads the system's time zone once a run unless asked
    // again: a zone set while the program runs (timedatectl) would be missed.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return dateTimeOfLocalTime(local);
}

DateTime dateTimeOfLocalTime(const std::tm& local)
{
    constexpr std::int64_t tmYearBase = 1900;
    const std::int64_t year = local.tm_year + tmYearBase;
    if (year < firstDateTimeYear) {
        return makeDateTime(firstDateTimeYear, 1, 1);
    }
    if (year > lastDateTimeYear) {
        return makeDateTime(lastDateTimeYear, 12, 31, 23, 59);
    }
    return makeDateTime(static_cast<std::int32_t>(year), local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}
