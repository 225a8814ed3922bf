#include "cli_icalendar.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "remembered/icalendar_parts.h"

namespace {

constexpr std::string_view calendarEnd = "END:VCALENDAR";
constexpr std::int32_t lastDateYear = 9999; // a DATE value has four digits of year

// The empty calendar, whole.
std::string calendarShell()
{
    const IcalComponent calendar{icalcomponent_new(ICAL_VCALENDAR_COMPONENT)};
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Varnadel//varnadel-cli//ZH"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* const name = icalproperty_new_x("节气与农历节日");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);
    return icalText(calendar.get());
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
    case EventKind::rememberedDay:
        return "纪念日";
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
    const IcalComponent vevent{icalcomponent_new(ICAL_VEVENT_COMPONENT)};
    icalcomponent* const component = vevent.get();
    icalcomponent_add_property(component, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(
        component, stampProperty(stamp));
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
    return icalText(component);
}

std::string icalendarTail()
{
    const std::string shell = calendarShell();
    return shell.substr(endLineOf(shell));
}
