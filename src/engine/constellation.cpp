#include "engine/constellation.h"

#include "engine/date_time_parts.h"

#include <array>
#include <cstdint>

namespace {

struct MonthDay {
    std::int32_t month = 0;
    std::int32_t day = 0;
};

struct SignSpan {
    std::string_view name;
    MonthDay start;
    MonthDay end; // month 13 stands for January of the next year
};

constexpr std::array<SignSpan, 13> signSpans{{
    {"摩羯座", {1, 1}, {1, 20}},
    {"宝瓶座", {1, 20}, {2, 19}},
    {"双鱼座", {2, 19}, {3, 20}},
    {"白羊座", {3, 20}, {4, 20}},
    {"金牛座", {4, 20}, {5, 21}},
    {"双子座", {5, 21}, {6, 21}},
    {"巨蟹座", {6, 21}, {7, 23}},
    {"狮子座", {7, 23}, {8, 23}},
    {"处女座", {8, 23}, {9, 23}},
    {"天秤座", {9, 23}, {10, 23}},
    {"天蝎座", {10, 23}, {11, 22}},
    {"射手座", {11, 22}, {12, 21}},
    {"摩羯座", {12, 21}, {13, 20}},
}};

// 00:00 of the day in year `year`, as a value that sorts as time runs.
double boundOf(std::int32_t year, MonthDay at)
{
    // Whole days add alike on both sides of 1899-12-30, so a day of January
    // of the next year is counted on from 31 December; in 9999 the sum lies
    // past the range and is limited to it, as every bound is.
    const DateTime day =
        at.month == 13 ? makeDateTime(year, 12, 31) + at.day : makeDateTime(year, at.month, at.day);
    return toLinearDays(clampToDateRange(day));
}

} // namespace

std::string_view constellationName(DateTime moment)
{
    const std::int32_t year = yearOf(moment);
    const double instant = toLinearDays(clampToDateRange(moment));
    std::string_view name;
    for (const SignSpan& span : signSpans) {
        if (boundOf(year, span.start) <= instant && instant < boundOf(year, span.end)) {
            name = span.name;
        }
    }
    return name;
}
