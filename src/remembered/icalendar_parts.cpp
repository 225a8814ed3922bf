#include "remembered/icalendar_parts.h"

#include <chrono>
#include <cstdio>

std::string icalText(icalcomponent* component)
{
    char* const buffer = icalcomponent_as_ical_string_r(component);
    if (buffer == nullptr)
        return {};
    std::string text{buffer};
    icalmemory_free_buffer(buffer);
    return text;
}

icalproperty* dateProperty(icalproperty_kind kind, lunarcal::CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    icalproperty* const property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, text));
    return property;
}

icalproperty* stampProperty(std::time_t stamp)
{
    return icalproperty_new_dtstamp(icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone()));
}

std::optional<lunarcal::CivilDay> dayNamedBy(const icaltimetype& time)
{
    using namespace std::chrono;
    const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                              day{static_cast<unsigned>(time.day)}};
    if (icaltime_is_null_time(time) || time.year < 1 || !date.ok())
        return std::nullopt;
    return lunarcal::civilDayOf({time.year, time.month, time.day});
}
