#include "remembered/day_file.h"

#include "remembered/day_file_changes.h"
#include "remembered/day_file_rule.h"
#include "remembered/day_occurrence.h"
#include "remembered/icalendar_nesting.h"
#include "remembered/icalendar_parts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <strings.h>

namespace {

constexpr const char* productId = "-//Varnadel//remembered days//ZH";

// The properties the day defines; everything else in a file is kept, the
// EXDATEs that still name one of its days among them.
constexpr std::array<icalproperty_kind, 10> definedProperties{
    ICAL_SUMMARY_PROPERTY, ICAL_DTSTART_PROPERTY,      ICAL_DTEND_PROPERTY,    ICAL_DURATION_PROPERTY,
    ICAL_RRULE_PROPERTY,   ICAL_RDATE_PROPERTY,        ICAL_DTSTAMP_PROPERTY,  ICAL_LASTMODIFIED_PROPERTY,
    ICAL_TRANSP_PROPERTY,  ICAL_SEQUENCE_PROPERTY};

// Calendars show a listed day's dates through this year at least; a day
// first kept later lists its first hundred years.
constexpr std::int32_t lastListedYearAtLeast = 2100;
constexpr std::int32_t yearsListedAtLeast = 100;

IcalComponent parsed(std::string_view text)
{
    const std::string terminated{text};
    return IcalComponent{icalparser_parse_string(terminated.c_str())};
}

// The event a recurrence belongs to: the VEVENT without a RECURRENCE-ID (the
// others change single occurrences, as day_file_changes.h reads them).
// Nothing when there is none or more than one.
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

// A plain yearly rule every calendar expands alike; any other is kept as
// text in the program's own property, its days listed as RDATEs.
icalproperty* plainRuleProperty(const DayRule& rule)
{
    const icalrecurrencetype recurrence = icalrecurrencetype_from_string(rfc7529Text(rule).c_str());
    return icalproperty_new_rrule(recurrence);
}

icalproperty* programRuleProperty(const DayRule& rule)
{
    icalproperty* const property = icalproperty_new_x(rfc7529Text(rule).c_str());
    icalproperty_set_x_name(property, keptRuleProperty);
    return property;
}

std::int32_t lastListedYear(const DayRule& rule)
{
    return std::min(std::max(lastListedYearAtLeast, rule.firstYear + yearsListedAtLeast), lastRememberedYear);
}

// The days after the first (which DTSTART names, and a reader counts once).
void addListedDays(icalcomponent* event, const DayRule& rule)
{
    for (std::int32_t year = rule.firstYear + 1; year <= lastListedYear(rule); ++year) {
        if (const std::optional<lunarcal::CivilDay> day = occurrenceIn(rule, year))
            icalcomponent_add_property(event, dateProperty(ICAL_RDATE_PROPERTY, *day));
    }
}

bool isKeptRule(icalproperty* property)
{
    const char* const name = icalproperty_get_x_name(property);
    return name != nullptr && strcasecmp(name, keptRuleProperty) == 0;
}

void removeProperties(icalcomponent* event, icalproperty_kind kind, bool (*chosen)(icalproperty*))
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    while (property != nullptr) {
        icalproperty* const next = icalcomponent_get_next_property(event, kind);
        if (chosen(property)) {
            icalcomponent_remove_property(event, property);
            icalproperty_free(property);
        }
        property = next;
    }
}

void removeDefinedProperties(icalcomponent* event)
{
    for (const icalproperty_kind kind : definedProperties)
        removeProperties(event, kind, [](icalproperty*) { return true; });
    removeProperties(event, ICAL_X_PROPERTY, isKeptRule);
}

// `sequence` counts the changes made since the file was first written; the
// first writing has none.
void defineEvent(icalcomponent* event, const RememberedDay& day, lunarcal::CivilDay first, std::time_t stamp,
                 int sequence)
{
    removeDefinedProperties(event);
    if (icalcomponent_get_first_property(event, ICAL_UID_PROPERTY) == nullptr)
        icalcomponent_add_property(event, icalproperty_new_uid(day.uid.c_str()));
    icalcomponent_add_property(event, stampProperty(stamp));
    icalcomponent_add_property(event, dateProperty(ICAL_DTSTART_PROPERTY, first));
    icalcomponent_add_property(event, dateProperty(ICAL_DTEND_PROPERTY, first + 1));
    if (isPlainYearly(day.rule)) {
        icalcomponent_add_property(event, plainRuleProperty(day.rule));
    } else {
        icalcomponent_add_property(event, programRuleProperty(day.rule));
        addListedDays(event, day.rule);
    }
    icalcomponent_add_property(event, icalproperty_new_summary(day.name.c_str()));
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (sequence > 0)
        icalcomponent_add_property(event, icalproperty_new_sequence(sequence));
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

// The calendar's text with its recurring event defining `day`.
std::optional<std::string> textWithDay(icalcomponent* calendar, const RememberedDay& day, std::time_t stamp,
                                       int sequence)
{
    const std::optional<lunarcal::CivilDay> first = occurrenceIn(day.rule, day.rule.firstYear);
    if (!first)
        return std::nullopt;
    defineEvent(masterEvent(calendar), day, *first, stamp, sequence);
    return icalText(calendar);
}

// The SEQUENCE of the event's next change; another program may have written
// any number there.
int nextSequence(icalcomponent* event)
{
    const int sequence = icalcomponent_get_sequence(event);
    return sequence < 0 ? 1 : sequence == std::numeric_limits<int>::max() ? sequence : sequence + 1;
}

DayFileReading readingProblem(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

} // namespace

std::optional<std::string> newDayFileText(const RememberedDay& day, std::time_t stamp)
{
    const IcalComponent calendar = newCalendar();
    return textWithDay(calendar.get(), day, stamp, 0);
}

std::optional<std::string> changedDayFileText(const RememberedDay& day, std::time_t stamp,
                                              std::string_view previous)
{
    const DayFileReading before = readDayFile(previous);
    if (!before.day)
        return std::nullopt;
    std::string problem;
    const IcalComponent calendar = wholeCalendar(previous, problem);
    icalcomponent* const master = masterEvent(calendar.get());
    keepChangesOfRule(calendar.get(), master, day.rule, before.day->name, day.name);
    return textWithDay(calendar.get(), day, stamp, nextSequence(master));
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
    const ReadRule rule = readRule(event);
    if (!rule.rule)
        return readingProblem(rule.problem);
    return {RememberedDay{uid, name, *rule.rule, occurrenceChangesOf(calendar.get(), event, *rule.rule, name)}, {}};
}
