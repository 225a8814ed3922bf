#include "remembered/day_file.h"

#include "lunarcal/chinese_calendar.h"
#include "remembered/day_occurrence.h"
#include "remembered/icalendar_nesting.h"
#include "remembered/icalendar_parts.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <strings.h>

namespace {

constexpr const char* productId = "-//Varnadel//remembered days//ZH";

// The properties the day defines; everything else in a file is kept.
constexpr std::array<icalproperty_kind, 8> definedProperties{
    ICAL_SUMMARY_PROPERTY, ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,  ICAL_DURATION_PROPERTY,
    ICAL_RRULE_PROPERTY,   ICAL_DTSTAMP_PROPERTY, ICAL_LASTMODIFIED_PROPERTY, ICAL_TRANSP_PROPERTY};

IcalComponent parsed(std::string_view text)
{
    const std::string terminated{text};
    return IcalComponent{icalparser_parse_string(terminated.c_str())};
}

// The event a recurrence belongs to: the VEVENT without a RECURRENCE-ID (the
// others move single occurrences, which are kept as they are). Nothing when
// there is none or more than one.
icalcomponent* masterEvent(icalcomponent* calendar)
{
    icalcomponent* master = nullptr;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr)
            continue;
        if (master != nullptr)
            return nullptr;
        master = event;
    }
    return master;
}

// A Gregorian day that every year has needs no RSCALE, and without one it
// is a rule every calendar program and server reads (a server that knows no
// RSCALE refuses the whole event); only 02-29 needs SKIP, which RFC 7529
// allows only beside an RSCALE.
std::string ruleText(const DayRule& rule)
{
    const bool lunar = rule.calendar == DayCalendar::lunar;
    const bool skips = lunar || (rule.month == 2 && rule.day == 29);
    const std::string scale = !skips ? "" : lunar ? "RSCALE=CHINESE;" : "RSCALE=GREGORIAN;";
    return scale + "FREQ=YEARLY;BYMONTH=" + std::to_string(rule.month) + (rule.leapMonth ? "L" : "") +
        ";BYMONTHDAY=" + std::to_string(rule.day) + (skips ? ";SKIP=BACKWARD" : "");
}

// The property copies the rule; the calendar name the parser made for it is
// the caller's to free.
icalproperty* ruleProperty(const DayRule& rule)
{
    icalrecurrencetype recurrence = icalrecurrencetype_from_string(ruleText(rule).c_str());
    icalproperty* const property = icalproperty_new_rrule(recurrence);
    std::free(recurrence.rscale);
    return property;
}

void removeDefinedProperties(icalcomponent* event)
{
    for (const icalproperty_kind kind : definedProperties) {
        while (icalproperty* const property = icalcomponent_get_first_property(event, kind)) {
            icalcomponent_remove_property(event, property);
            icalproperty_free(property);
        }
    }
}

void defineEvent(icalcomponent* event, const RememberedDay& day, lunarcal::CivilDay first, std::time_t stamp)
{
    removeDefinedProperties(event);
    if (icalcomponent_get_first_property(event, ICAL_UID_PROPERTY) == nullptr)
        icalcomponent_add_property(event, icalproperty_new_uid(day.uid.c_str()));
    icalcomponent_add_property(event, stampProperty(stamp));
    icalcomponent_add_property(event, dateProperty(ICAL_DTSTART_PROPERTY, first));
    icalcomponent_add_property(event, dateProperty(ICAL_DTEND_PROPERTY, first + 1));
    icalcomponent_add_property(event, ruleProperty(day.rule));
    icalcomponent_add_property(event, icalproperty_new_summary(day.name.c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
}

IcalComponent newCalendar()
{
    IcalComponent calendar{icalcomponent_new(ICAL_VCALENDAR_COMPONENT)};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId));
    icalcomponent_add_component(calendar.get(), icalcomponent_new(ICAL_VEVENT_COMPONENT));
    return calendar;
}

// The text's calendar when libical reads all of it; nothing otherwise.
IcalComponent wholeCalendar(std::string_view text, std::string& problem)
{
    if (iCalendarNestingDepth(text) > deepestICalendarNesting) {
        problem = "its components are nested more than " + std::to_string(deepestICalendarNesting) + " deep";
        return nullptr;
    }
    IcalComponent calendar = parsed(text);
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) {
        problem = "not an iCalendar file";
        return nullptr;
    }
    if (icalcomponent_count_errors(calendar.get()) > 0) {
        problem = "libical cannot read all of it";
        return nullptr;
    }
    return calendar;
}

struct ReadRule {
    std::optional<DayRule> rule;
    std::string problem;
};

ReadRule ruleProblemOf(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

bool isEmpty(const short* list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool hasOneValue(const short* list)
{
    return !isEmpty(list) && list[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Whether the rule repeats a day once a year for ever, with at most one
// month and one day of the month: the rules a remembered day can have.
bool isPlainYearly(const icalrecurrencetype& recurrence)
{
    const bool monthFits = isEmpty(recurrence.by_month) || hasOneValue(recurrence.by_month);
    const bool dayFits =
        isEmpty(recurrence.by_month_day) || (hasOneValue(recurrence.by_month_day) && recurrence.by_month_day[0] > 0);
    return recurrence.freq == ICAL_YEARLY_RECURRENCE && recurrence.interval == 1 && recurrence.count == 0 &&
        icaltime_is_null_time(recurrence.until) && isEmpty(recurrence.by_second) && isEmpty(recurrence.by_minute) &&
        isEmpty(recurrence.by_hour) && isEmpty(recurrence.by_day) && isEmpty(recurrence.by_year_day) &&
        isEmpty(recurrence.by_week_no) && isEmpty(recurrence.by_set_pos) && monthFits && dayFits;
}

std::optional<DayCalendar> calendarOf(const icalrecurrencetype& recurrence)
{
    if (recurrence.rscale == nullptr || strcasecmp(recurrence.rscale, "GREGORIAN") == 0)
        return DayCalendar::gregorian;
    if (strcasecmp(recurrence.rscale, "CHINESE") == 0)
        return DayCalendar::lunar;
    return std::nullopt;
}

bool isRealDate(const icaltimetype& time)
{
    using namespace std::chrono;
    return time.year >= 1 &&
        year_month_day{year{time.year}, month{static_cast<unsigned>(time.month)}, day{static_cast<unsigned>(time.day)}}
            .ok();
}

// The rule's month and day as its first day has them where the rule does not
// name them, and its first year.
DayRule ruleFromFirstDay(DayCalendar calendar, lunarcal::CivilDate first, const lunarcal::ChineseDate& lunarFirst)
{
    if (calendar == DayCalendar::gregorian)
        return {calendar, first.month, first.day, false, first.year};
    return {calendar, lunarFirst.month.number, lunarFirst.day, lunarFirst.month.isLeap,
            lunarFirst.month.lunarYear};
}

ReadRule readRule(icalcomponent* event)
{
    icalproperty* const start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalproperty* const repeat = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (start == nullptr || repeat == nullptr)
        return ruleProblemOf(start == nullptr ? "its event has no DTSTART" : "its event does not repeat (no RRULE)");
    if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY) != nullptr)
        return ruleProblemOf("its event has more than one RRULE");
    const icaltimetype firstTime = icalproperty_get_dtstart(start);
    if (!firstTime.is_date || !isRealDate(firstTime))
        return ruleProblemOf("its event is not an all-day event");
    const icalrecurrencetype recurrence = icalproperty_get_rrule(repeat);
    const std::optional<DayCalendar> calendar = calendarOf(recurrence);
    if (!calendar)
        return ruleProblemOf("its rule's calendar " + std::string(recurrence.rscale) + " is not one Varnadel keeps");
    if (!isPlainYearly(recurrence))
        return ruleProblemOf("its rule is not one day every year");
    const lunarcal::CivilDate first{firstTime.year, firstTime.month, firstTime.day};
    const std::optional<lunarcal::ChineseDate> lunarFirst =
        lunarcal::sharedCalendar().dateOfDay(lunarcal::civilDayOf(first));
    if (!lunarFirst)
        return ruleProblemOf("its first day lies outside the calendar's years");
    DayRule rule = ruleFromFirstDay(*calendar, first, *lunarFirst);
    if (!isEmpty(recurrence.by_month)) {
        rule.month = icalrecurrencetype_month_month(recurrence.by_month[0]);
        rule.leapMonth = icalrecurrencetype_month_is_leap(recurrence.by_month[0]) != 0;
    }
    if (!isEmpty(recurrence.by_month_day))
        rule.day = recurrence.by_month_day[0];
    if (const std::optional<std::string> problem = ruleProblem(rule))
        return ruleProblemOf("its rule names no day: " + *problem);
    return {rule, {}};
}

// The calendar's text with its recurring event defining `day`.
std::optional<std::string> textWithDay(icalcomponent* calendar, const RememberedDay& day, std::time_t stamp)
{
    const std::optional<lunarcal::CivilDay> first = occurrenceIn(day.rule, day.rule.firstYear);
    if (!first)
        return std::nullopt;
    defineEvent(masterEvent(calendar), day, *first, stamp);
    return icalText(calendar);
}

DayFileReading readingProblem(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

} // namespace

std::optional<std::string> newDayFileText(const RememberedDay& day, std::time_t stamp)
{
    const IcalComponent calendar = newCalendar();
    return textWithDay(calendar.get(), day, stamp);
}

std::optional<std::string> changedDayFileText(const RememberedDay& day, std::time_t stamp,
                                              std::string_view previous)
{
    if (!readDayFile(previous).day)
        return std::nullopt;
    std::string problem;
    const IcalComponent calendar = wholeCalendar(previous, problem);
    return textWithDay(calendar.get(), day, stamp);
}

DayFileReading readDayFile(std::string_view text)
{
    std::string problem;
    const IcalComponent calendar = wholeCalendar(text, problem);
    if (!calendar)
        return readingProblem(problem);
    icalcomponent* const event = masterEvent(calendar.get());
    if (event == nullptr)
        return readingProblem("it holds no single recurring event");
    const char* const uid = icalcomponent_get_uid(event);
    if (uid == nullptr || *uid == '\0')
        return readingProblem("its event has no UID");
    const char* const summary = icalcomponent_get_summary(event);
    const std::string name = summary == nullptr ? std::string{} : std::string{summary};
    if (const std::optional<std::string> nameFault = nameProblem(name))
        return readingProblem("its SUMMARY is no name: " + *nameFault);
    ReadRule rule = readRule(event);
    if (!rule.rule)
        return readingProblem(rule.problem);
    return {RememberedDay{uid, name, *rule.rule}, {}};
}
