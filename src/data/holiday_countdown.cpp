#include "data/holiday_countdown.h"

#include "core/date_time.h"
#include "data/official_days.h"
#include "data/official_days_store.h"
#include "data/statutory_holidays.h"
#include "engine/date_time_parts.h"
#include "engine/day_count.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr std::int32_t sunday = 1;
constexpr std::int32_t saturday = 7;

// The program's announcements: the built-in data renewed by the files found.
struct ProgramAnnouncements {
    bool covers(std::int32_t year) const { return officialDaysCover(year); }
    std::optional<OfficialDay> dayOf(lunarcal::CivilDate date) const { return officialDayOf(date); }
    std::vector<DatedOfficialDay> daysOfYear(std::int32_t year) const { return officialDaysOfYear(year); }
};

struct BreakStart {
    std::string_view holiday;
    lunarcal::CivilDay firstDay = 0;
    bool announced = false;
};

bool isWeekend(lunarcal::CivilDay day)
{
    const std::int32_t weekday = weekdayOf(dateTimeOfDay(day));
    return weekday == sunday || weekday == saturday;
}

// Known to be off: listed as 休, or a weekend day not made a workday, in an
// announced year. A day of a year not announced is not known to be off.
template <typename Announcements> bool isRestDay(const Announcements& announcements, lunarcal::CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    if (!announcements.covers(date.year)) {
        return false;
    }
    const std::optional<OfficialDay> listed = announcements.dayOf(date);
    return listed ? listed->kind == OfficialDayKind::rest : isWeekend(day);
}

// The first of the rest days just before `day`, or `day` when the day before
// it is worked; `stop` (a rest day already counted) ends the walk there.
template <typename Announcements>
lunarcal::CivilDay firstRestDayBefore(const Announcements& announcements, lunarcal::CivilDay day,
                                      std::optional<lunarcal::CivilDay> stop = std::nullopt)
{
    while (day - 1 != stop && isRestDay(announcements, day - 1)) {
        --day;
    }
    return day;
}

// Each break that a listed 休 day of `year` opens, named by that day. Listed
// days that follow one another through rest days belong to one break; the
// first may begin on unlisted weekend days, or in the December before.
template <typename Announcements>
std::vector<BreakStart> announcedBreaksOf(const Announcements& announcements, std::int32_t year)
{
    std::vector<BreakStart> breaks;
    std::optional<lunarcal::CivilDay> lastRestDay;
    for (const DatedOfficialDay& listed : announcements.daysOfYear(year)) {
        if (listed.day.kind != OfficialDayKind::rest) {
            continue;
        }
        const lunarcal::CivilDay day = lunarcal::civilDayOf(listed.date);
        const lunarcal::CivilDay start = firstRestDayBefore(announcements, day, lastRestDay);
        if (start - 1 != lastRestDay) {
            breaks.push_back({listed.day.holiday, start, true});
        }
        lastRestDay = day;
    }
    return breaks;
}

template <typename Announcements>
std::vector<BreakStart> lawBreaksOf(const Announcements& announcements, std::int32_t year)
{
    std::vector<BreakStart> breaks;
    for (const StatutoryHoliday& holiday : statutoryHolidaysOf(year)) {
        const lunarcal::CivilDay day = lunarcal::civilDayOf(holiday.firstDayOff);
        breaks.push_back({holiday.name, firstRestDayBefore(announcements, day), false});
    }
    return breaks;
}

template <typename Announcements>
std::vector<BreakStart> breaksOf(const Announcements& announcements, std::int32_t year)
{
    return announcements.covers(year) ? announcedBreaksOf(announcements, year)
                                      : lawBreaksOf(announcements, year);
}

// A year's breaks start after those of the year before, but for a 元旦 break
// begun in December, which has the same first day whichever year's days it is
// found from; so the next year is asked only when this one has no break left.
template <typename Announcements>
std::optional<HolidayCountdown> nextHolidayBy(const Announcements& announcements, lunarcal::CivilDate today)
{
    const lunarcal::CivilDay todayDay = lunarcal::civilDayOf(today);
    const std::int32_t lastYear = std::min(today.year + 1, lastDateTimeYear);
    for (std::int32_t year = today.year; year <= lastYear; ++year) {
        std::optional<BreakStart> next;
        for (const BreakStart& start : breaksOf(announcements, year)) {
            if (start.firstDay > todayDay && (!next || start.firstDay < next->firstDay)) {
                next = start;
            }
        }
        if (next) {
            return HolidayCountdown{std::string{next->holiday}, lunarcal::civilDateOf(next->firstDay),
                                    next->firstDay - todayDay, next->announced};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<HolidayCountdown> nextHoliday(lunarcal::CivilDate today)
{
    return nextHolidayBy(ProgramAnnouncements{}, today);
}

std::optional<HolidayCountdown> nextHolidayIn(const OfficialDaysStore& store, lunarcal::CivilDate today)
{
    return nextHolidayBy(store, today);
}

std::string unannouncedYearNotice(std::int32_t year)
{
    if (officialDaysCover(year)) {
        return {};
    }
    const std::vector<OfficialYears> ranges = officialYearRanges();
    if (!ranges.empty() && year < ranges.front().first) {
        return {};
    }
    return std::to_string(year) + "年放假安排尚未公布";
}
