#include "cli_icalendar.h"

#include <algorithm>
#include <cstdio>
#include <libical/ical.h>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view calendarEnd = "END:VCALENDAR";
constexpr std::int32_t lastDateYear = 9999; // a DATE value has four digits of year

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

std::string textOf(icalcomponent* component)
{
    char* const buffer = icalcomponent_as_ical_string_r(component);
    if (buffer == nullptr) {
        return {};
    }
    std::string text{buffer};
    icalmemory_free_buffer(buffer);
    return text;
}

// The empty calendar, whole.
std::string calendarShell()
{
    const Component calendar{icalcomponent_new(ICAL_VCALENDAR_COMPONENT)};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Varnadel//varnadel-cli//ZH"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* const name = icalproperty_new_x("节气与农历节日");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);
    return textOf(calendar.get());
}

// libical's time constructors refuse years after 3000, while RFC 5545 dates
// run to 9999 and the terms with them; its value parser takes every year.
icalproperty* dateProperty(icalproperty_kind kind, lunarcal::CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    icalproperty* const property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, text));
    return property;
}

const char* categoryOf(EventKind kind)
{
    switch (kind) {
    case EventKind::solarTerm:
        return "节气";
    case EventKind::festival:
        return "农历节日";
    case EventKind::monthStart:
        return "农历月首";
    case EventKind::restDay:
        return "放假";
    case EventKind::makeUpWorkday:
        return "调休上班";
    }
    return "";
}

// Where the empty calendar's END line begins.
std::size_t endLineOf(const std::string& shell)
{
    return std::min(shell.rfind(calendarEnd), shell.size());
}

} // namespace

std::string icalendarHead()
{
    const std::string shell = calendarShell();
    return shell.substr(0, endLineOf(shell));
}

std::string icalendarEvent(const CalendarEvent& event, std::time_t stamp)
{
    const Component vevent{icalcomponent_new(ICAL_VEVENT_COMPONENT)};
    icalcomponent* const component = vevent.get();
    icalcomponent_add_property(component, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(
        component,
        icalproperty_new_dtstamp(icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(component, dateProperty(ICAL_DTSTART_PROPERTY, event.day));
    // Without DTEND a dated event lasts its one day; a DTEND past 9999 could
    // not be written.
    if (lunarcal::civilDateOf(event.day + 1).year <= lastDateYear) {
        icalcomponent_add_property(component, dateProperty(ICAL_DTEND_PROPERTY, event.day + 1));
    }
    icalcomponent_add_property(component, icalproperty_new_summary(event.summary.c_str()));
    // libical's parser takes an empty text value for a fault.
    if (!event.description.empty()) {
        icalcomponent_add_property(component, icalproperty_new_description(event.description.c_str()));
    }
    icalcomponent_add_property(component, icalproperty_new_categories(categoryOf(event.kind)));
    icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return textOf(component);
}

std::string icalendarTail()
{
    const std::string shell = calendarShell();
    return shell.substr(endLineOf(shell));
}
