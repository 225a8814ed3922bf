#include "data/day_facts.h"

#include "core/date_time.h"
#include "core/lunar_date.h"
#include "data/official_days.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "engine/lunar_service.h"
#include "lunarcal/sexagenary.h"
#include "lunarcal/solar_term_names.h"

namespace {

struct TermDay {
    std::int32_t n = 0;
    std::int32_t dayNumber = 0;
};

DateTime noonOf(lunarcal::CivilDate date)
{
    return makeDateTime(date.year, date.month, date.day, 12);
}

std::string lunarDateText(const LunarDate& lunar)
{
    return std::string{lunar.isLeap ? "闰" : ""} + std::string{lunarMonthNameOf(lunar.month)} + "月" +
        lunarDayName(lunar.day);
}

bool isLastDayOfLunarYear(DateTime day)
{
    const std::optional<LunarDate> tomorrow = solarToLunar(day + 1);
    return tomorrow && isNewYearsEve(*tomorrow);
}

void addFestival(std::string& festivals, std::string_view name)
{
    if (name.empty()) {
        return;
    }
    if (!festivals.empty()) {
        festivals += ' ';
    }
    festivals += name;
}

std::string festivalsOf(DateTime day, const std::optional<LunarDate>& lunar)
{
    std::string festivals;
    if (lunar) {
        addFestival(festivals, lunarFestivalName(*lunar, isLastDayOfLunarYear(day)));
    }
    addFestival(festivals, gregorianFestivalName(monthOf(day), dayOf(day), weekdayOf(day)));
    return festivals;
}

// The first term of `year` after day number `today`.
std::optional<TermDay> nextTermOfYear(std::int32_t year, std::int32_t today)
{
    std::optional<TermDay> next;
    for (std::int32_t n = 1; n <= lunarcal::solarTermCount; ++n) {
        const std::int32_t termDay = dayNumberOf(solarTermMoment(year, n));
        if (termDay > today && (!next || termDay < next->dayNumber)) {
            next = TermDay{n, termDay};
        }
    }
    return next;
}

// The terms of a Gregorian year fall within it (but for the drift of the far
// future), so the next one lies in this year or the next; and the next year's
// all come after this year's, so its astronomy is needed only once this
// year's last term has passed.
std::optional<TermDay> nextTermAfter(DateTime day)
{
    const std::int32_t today = dayNumberOf(day);
    const std::optional<TermDay> thisYears = nextTermOfYear(yearOf(day), today);
    if (thisYears || yearOf(day) == lastDateTimeYear) {
        return thisYears;
    }
    return nextTermOfYear(yearOf(day) + 1, today);
}

// The year whose arrangement is missing from what the day's facts say: the
// day's own, or else the next one's, which a countdown going by the law's day
// in an announced year must be counting into (its first day off can still
// lie in this year, on a weekend joined to 1 January).
std::string unannouncedNoticeFor(lunarcal::CivilDate date, const std::optional<HolidayCountdown>& next)
{
    std::string notice = unannouncedYearNotice(date.year);
    if (notice.empty() && next && !next->announced) {
        notice = unannouncedYearNotice(date.year + 1);
    }
    return notice;
}

void addOfficialDay(DayFacts& facts, lunarcal::CivilDate date)
{
    const std::optional<OfficialDay> official = officialDayOf(date);
    if (official) {
        facts.holiday = official->kind == OfficialDayKind::rest ? "休" : "班";
        facts.holidayName = official->holiday;
    }
}

} // namespace

DayFacts dayFactsOf(lunarcal::CivilDate date)
{
    const DateTime day = noonOf(date);
    DayFacts facts;
    facts.weekday = weekdayNameOf(weekdayOf(day));
    const std::optional<LunarDate> lunar = solarToLunar(day);
    if (lunar) {
        const lunarcal::CyclePosition year = lunarcal::yearCyclePosition(lunar->year);
        facts.lunar = lunarDateText(*lunar);
        facts.ganzhi = lunarcal::sexagenaryName(year);
        facts.animal = lunarcal::zodiacAnimalOf(year);
    }
    facts.term = solarTermNameOnDay(day);
    facts.festival = festivalsOf(day, lunar);
    addOfficialDay(facts, date);
    const std::optional<TermDay> next = nextTermAfter(day);
    if (next) {
        facts.nextTerm = lunarcal::solarTermNameOf(next->n);
        facts.daysToNextTerm = next->dayNumber - dayNumberOf(day);
    }
    facts.nextHoliday = nextHoliday(date);
    facts.unannouncedNotice = unannouncedNoticeFor(date, facts.nextHoliday);
    return facts;
}
