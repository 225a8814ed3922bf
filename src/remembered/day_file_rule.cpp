/*
 * Reads the yearly rule of a recurring VEVENT and writes a rule back as RFC 7529 text. readRule
 * checks DTSTART and then takes the rule from one source: the kept X property first, then a single
 * RRULE, then the days of DTSTART and the RDATEs. The first two paths both end in
 * ruleOfRecurrence, which checks the calendar scale and the rule's shape, takes month, day and
 * first year from the first day, lets BYMONTH and BYMONTHDAY replace month and day, and checks the
 * result with ruleProblem. The RDATE path tries candidate rules built from the first day and keeps
 * the first that hits every listed day in a distinct year; each path returns a ReadRule holding
 * either a rule or a reason.
 */
#include "remembered/day_file_rule.h"

#include "lunarcal/chinese_calendar.h"
#include "remembered/day_occurrence.h"
#include "remembered/icalendar_parts.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <strings.h>
#include <vector>

namespace {

// Every failing branch below returns through here, so a ReadRule holds either a rule or a reason,
// never both.
ReadRule ruleProblemOf(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

// libical ends each BY list with ICAL_RECURRENCE_ARRAY_MAX, so a list whose first slot holds that
// marker has no values.
bool isEmpty(const short* list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// One value: the first slot is set and the second slot is already the end marker.
bool hasOneValue(const short* list)
{
    return !isEmpty(list) && list[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Whether the rule repeats a day once a year for ever, with at most one
// month and one day of the month: the rules a remembered day can have.
bool repeatsOneDayEveryYear(const icalrecurrencetype& recurrence)
{
    const bool monthFits = isEmpty(recurrence.by_month) || hasOneValue(recurrence.by_month);
    // A negative BYMONTHDAY, such as -1, counts from the month's end and is refused; zero is
    // refused too.
    const bool dayFits =
        isEmpty(recurrence.by_month_day) || (hasOneValue(recurrence.by_month_day) && recurrence.by_month_day[0] > 0);
    // Count zero and a null UNTIL mean the rule never ends; interval 1 means every year, not every
    // second one.
    return recurrence.freq == ICAL_YEARLY_RECURRENCE && recurrence.interval == 1 && recurrence.count == 0 &&
        icaltime_is_null_time(recurrence.until) && isEmpty(recurrence.by_second) && isEmpty(recurrence.by_minute) &&
        isEmpty(recurrence.by_hour) && isEmpty(recurrence.by_day) && isEmpty(recurrence.by_year_day) &&
        isEmpty(recurrence.by_week_no) && isEmpty(recurrence.by_set_pos) && monthFits && dayFits;
}

std::optional<DayCalendar> calendarOf(const icalrecurrencetype& recurrence)
{
    // No RSCALE is read as Gregorian; the comparison ignores case, so "chinese" matches as well.
    if (recurrence.rscale == nullptr || strcasecmp(recurrence.rscale, "GREGORIAN") == 0)
        return DayCalendar::gregorian;
    if (strcasecmp(recurrence.rscale, "CHINESE") == 0)
        return DayCalendar::lunar;
    return std::nullopt;
}

// The rule of `calendar` whose day `first` is in its own first year, as the
// day's Gregorian or lunar date names it.
std::optional<DayRule> ruleFromFirstDay(DayCalendar calendar, lunarcal::CivilDay first)
{
    // For the Gregorian calendar the first day's own year becomes firstYear; for the lunar one,
    // the lunar year its month belongs to.
    const lunarcal::CivilDate date = lunarcal::civilDateOf(first);
    if (calendar == DayCalendar::gregorian)
        return DayRule{calendar, date.month, date.day, false, date.year};
    const std::optional<lunarcal::ChineseDate> lunar = lunarcal::sharedCalendar().dateOfDay(first);
    // A day outside the lunar calendar's years has no lunar date, and then there is no rule.
    if (!lunar)
        return std::nullopt;
    return DayRule{calendar, lunar->month.number, lunar->day, lunar->month.isLeap, lunar->month.lunarYear};
}

ReadRule ruleOfRecurrence(const icalrecurrencetype& recurrence, lunarcal::CivilDay first)
{
    const std::optional<DayCalendar> calendar = calendarOf(recurrence);
    if (!calendar)
        return ruleProblemOf("its rule's calendar " + std::string(recurrence.rscale) + " is not one Varnadel keeps");
    if (!repeatsOneDayEveryYear(recurrence))
        return ruleProblemOf("its rule is not one day every year");
    // The first day supplies month, day and first year; for example, DTSTART 2024-03-10 with
    // BYMONTH=3;BYMONTHDAY=15 ends as month 3, day 15, first year 2024.
    std::optional<DayRule> rule = ruleFromFirstDay(*calendar, first);
    if (!rule)
        return ruleProblemOf("its first day lies outside the calendar's years");
    if (!isEmpty(recurrence.by_month)) {
        // A BYMONTH value may carry a leap flag, as in 4L; these two calls split it into the month
        // number and the flag.
        rule->month = icalrecurrencetype_month_month(recurrence.by_month[0]);
        rule->leapMonth = icalrecurrencetype_month_is_leap(recurrence.by_month[0]) != 0;
    }
    if (!isEmpty(recurrence.by_month_day))
        rule->day = recurrence.by_month_day[0];
    // The assembled rule is checked as a whole, and ruleProblem's own text is added after the
    // reason.
    if (const std::optional<std::string> problem = ruleProblem(*rule))
        return ruleProblemOf("its rule names no day: " + *problem);
    return {rule, {}};
}

icalproperty* keptRuleOf(icalcomponent* event)
{
    // X properties are matched by name without regard to case.
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); property != nullptr;
         property = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* const name = icalproperty_get_x_name(property);
        if (name != nullptr && strcasecmp(name, keptRuleProperty) == 0)
            return property;
    }
    return nullptr;
}

ReadRule ruleOfKeptText(const char* text, lunarcal::CivilDay first)
{
    // A property with no value is parsed as empty text, which gives no recurrence and so the
    // problem below.
    icalrecurrencetype recurrence = icalrecurrencetype_from_string(text == nullptr ? "" : text);
    const ReadRule rule = recurrence.freq == ICAL_NO_RECURRENCE
        ? ruleProblemOf(std::string{"its "} + keptRuleProperty + " is no recurrence rule")
        : ruleOfRecurrence(recurrence, first);
    // The rscale string is released only after either branch has finished reading it.
    std::free(recurrence.rscale);
    return rule;
}

// DTSTART's day and the days of the RDATEs, soonest first; nothing when an
// RDATE is a period or no date.
std::optional<std::vector<lunarcal::CivilDay>> listedDays(icalcomponent* event, lunarcal::CivilDay first)
{
    // The DTSTART day is a listed day too; sorting and unique drop an RDATE that repeats it or
    // another RDATE.
    std::vector<lunarcal::CivilDay> days{first};
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); property != nullptr;
         property = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const std::optional<lunarcal::CivilDay> day = dayNamedBy(icalproperty_get_rdate(property).time);
        if (!day)
            return std::nullopt;
        days.push_back(*day);
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

// The rules that may have `first` as the day of their first year: its
// Gregorian month and day (or 02-29 for 02-28), its lunar month and day, the
// 30th for a 29th that a short month cut, and the leap month of its number,
// which a year without one replaces by the regular month.
std::vector<DayRule> rulesStartingOn(lunarcal::CivilDay first)
{
    std::vector<DayRule> rules;
    const std::optional<DayRule> gregorian = ruleFromFirstDay(DayCalendar::gregorian, first);
    // The Gregorian branch of ruleFromFirstDay returns a rule for every day, so no check is needed
    // here.
    rules.push_back(*gregorian);
    // A first day of 02-28 may also begin a 02-29 rule, whose day falls back to the 28th in a year
    // without a 29th.
    if (gregorian->month == 2 && gregorian->day == 28)
        rules.push_back({DayCalendar::gregorian, 2, 29, false, gregorian->firstYear});
    const std::optional<DayRule> lunar = ruleFromFirstDay(DayCalendar::lunar, first);
    if (!lunar)
        return rules;
    // A lunar 29th also tries the 30th, which a 29-day month cuts back to the 29th; any other day
    // tries only itself.
    const std::int32_t lastDay = lunar->day == 29 ? 30 : lunar->day;
    // The day's own leap flag is tried first, then the leap month; when both are the same, the
    // find below keeps a second copy out.
    for (const bool leap : {lunar->leapMonth, true}) {
        for (std::int32_t day = lunar->day; day <= lastDay; ++day) {
            DayRule rule = *lunar;
            rule.leapMonth = leap;
            rule.day = day;
            if (std::find(rules.begin(), rules.end(), rule) == rules.end())
                rules.push_back(rule);
        }
    }
    return rules;
}

bool fallsOnEvery(const DayRule& rule, const std::vector<lunarcal::CivilDay>& days)
{
    // A rule recurs once a year, so two listed days in the same rule year cannot both be its days.
    std::set<std::int32_t> years;
    for (const lunarcal::CivilDay day : days) {
        // ruleYearOf gives a year only when the rule's occurrence in that year is exactly this
        // day.
        const std::optional<std::int32_t> year = ruleYearOf(rule, day);
        if (!year || !years.insert(*year).second)
            return false;
    }
    return !ruleProblem(rule);
}

ReadRule ruleOfListedDays(icalcomponent* event, lunarcal::CivilDay first)
{
    const std::optional<std::vector<lunarcal::CivilDay>> days = listedDays(event, first);
    if (!days)
        return ruleProblemOf("its RDATEs are not all days");
    // Candidates come in the order rulesStartingOn builds them, Gregorian before lunar, and the
    // first that fits wins.
    for (const DayRule& rule : rulesStartingOn(first)) {
        if (fallsOnEvery(rule, *days))
            return {rule, {}};
    }
    return ruleProblemOf("its RDATEs are not the days of one yearly rule, Gregorian or lunar");
}

} // namespace

bool isPlainYearly(const DayRule& rule)
{
    // 02-29 is left out because most years lack it, and a plain yearly RRULE would then skip the
    // day.
    return rule.calendar == DayCalendar::gregorian && !(rule.month == 2 && rule.day == 29);
}

std::string rfc7529Text(const DayRule& rule)
{
    if (isPlainYearly(rule))
        return "FREQ=YEARLY;BYMONTH=" + std::to_string(rule.month) + ";BYMONTHDAY=" + std::to_string(rule.day);
    const bool lunar = rule.calendar == DayCalendar::lunar;
    // For example, a lunar leap month 4, day 1, gives
    // "RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=4L;BYMONTHDAY=1;SKIP=BACKWARD".
    return std::string{lunar ? "RSCALE=CHINESE" : "RSCALE=GREGORIAN"} + ";FREQ=YEARLY;BYMONTH=" +
        std::to_string(rule.month) + (rule.leapMonth ? "L" : "") + ";BYMONTHDAY=" + std::to_string(rule.day) +
        ";SKIP=BACKWARD";
}

ReadRule readRule(icalcomponent* event)
{
    icalproperty* const start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (start == nullptr)
        return ruleProblemOf("its event has no DTSTART");
    const icaltimetype firstTime = icalproperty_get_dtstart(start);
    const std::optional<lunarcal::CivilDay> first = dayNamedBy(firstTime);
    icalproperty* const kept = keptRuleOf(event);
    icalproperty* const repeat = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    const bool listed = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr;
    // This check comes before the all-day check, so a timed event that does not repeat is reported
    // as not repeating.
    if (kept == nullptr && repeat == nullptr && !listed)
        return ruleProblemOf("its event does not repeat (no RRULE or RDATE)");
    // A DATE-TIME DTSTART is refused even when its date names a day.
    if (!firstTime.is_date || !first)
        return ruleProblemOf("its event is not an all-day event");
    // The kept property outweighs an RRULE or RDATEs beside it, which hold only what other
    // programs can expand.
    if (kept != nullptr)
        return ruleOfKeptText(icalproperty_get_x(kept), *first);
    if (repeat == nullptr)
        return ruleOfListedDays(event, *first);
    // A second RRULE is refused rather than ignored.
    if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY) != nullptr)
        return ruleProblemOf("its event has more than one RRULE");
    return ruleOfRecurrence(icalproperty_get_rrule(repeat), *first);
}
