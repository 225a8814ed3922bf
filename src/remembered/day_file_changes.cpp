#include "remembered/day_file_changes.h"

#include "remembered/day_occurrence.h"
#include "remembered/icalendar_parts.h"

#include <map>
#include <optional>
#include <string>

namespace {

// The year of `rule` whose day the time names; nothing for another day or
// no time at all.
std::optional<std::int32_t> yearNamed(const DayRule& rule, const icaltimetype& time)
{
    const std::optional<lunarcal::CivilDay> day = dayNamedBy(time);
    if (!day)
        return std::nullopt;
    return ruleYearOf(rule, *day);
}

bool sameText(const char* text, std::string_view other)
{
    return text != nullptr && std::string_view{text} == other;
}

// The overrides of the master's occurrences: the calendar's other VEVENTs of
// its UID that have a RECURRENCE-ID.
std::vector<icalcomponent*> overridesOf(icalcomponent* calendar, icalcomponent* master)
{
    std::vector<icalcomponent*> overrides;
    const char* const uid = icalcomponent_get_uid(master);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (event != master && icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr &&
            sameText(icalcomponent_get_uid(event), uid == nullptr ? "" : uid))
            overrides.push_back(event);
    }
    return overrides;
}

std::vector<icalproperty*> exceptionDatesOf(icalcomponent* master)
{
    std::vector<icalproperty*> dates;
    for (icalproperty* property = icalcomponent_get_first_property(master, ICAL_EXDATE_PROPERTY);
         property != nullptr; property = icalcomponent_get_next_property(master, ICAL_EXDATE_PROPERTY))
        dates.push_back(property);
    return dates;
}

// What an override changes about its year's occurrence; nothing when it
// keeps the day, the name and the occurrence as the rule has them.
std::optional<OccurrenceChange> changeBy(icalcomponent* override, std::int32_t year, lunarcal::CivilDay ruleDay,
                                         std::string_view name)
{
    OccurrenceChange change{year, ruleDay, {}};
    if (icalcomponent_get_status(override) == ICAL_STATUS_CANCELLED) {
        change.movedTo.reset();
        return change;
    }
    if (const std::optional<lunarcal::CivilDay> start = dayNamedBy(icalcomponent_get_dtstart(override)))
        change.movedTo = start;
    const char* const summary = icalcomponent_get_summary(override);
    if (summary != nullptr && std::string_view{summary} != name && !nameProblem(summary))
        change.name = summary;
    if (change.movedTo == ruleDay && change.name.empty())
        return std::nullopt;
    return change;
}

} // namespace

std::vector<OccurrenceChange> occurrenceChangesOf(icalcomponent* calendar, icalcomponent* master,
                                                  const DayRule& rule, std::string_view name)
{
    std::map<std::int32_t, OccurrenceChange> byYear;
    for (icalproperty* const date : exceptionDatesOf(master)) {
        if (const std::optional<std::int32_t> year = yearNamed(rule, icalproperty_get_exdate(date)))
            byYear.insert_or_assign(*year, OccurrenceChange{*year, std::nullopt, {}});
    }
    for (icalcomponent* const override : overridesOf(calendar, master)) {
        const std::optional<std::int32_t> year = yearNamed(rule, icalcomponent_get_recurrenceid(override));
        if (!year || byYear.contains(*year))
            continue;
        if (std::optional<OccurrenceChange> change = changeBy(override, *year, *occurrenceIn(rule, *year), name))
            byYear.emplace(*year, std::move(*change));
    }
    std::vector<OccurrenceChange> changes;
    for (auto& [year, change] : byYear)
        changes.push_back(std::move(change));
    return changes;
}

void keepChangesOfRule(icalcomponent* calendar, icalcomponent* master, const DayRule& rule,
                       std::string_view previousName, std::string_view name)
{
    for (icalproperty* const date : exceptionDatesOf(master)) {
        if (!yearNamed(rule, icalproperty_get_exdate(date))) {
            icalcomponent_remove_property(master, date);
            icalproperty_free(date);
        }
    }
    const std::string newName{name};
    for (icalcomponent* const override : overridesOf(calendar, master)) {
        if (!yearNamed(rule, icalcomponent_get_recurrenceid(override))) {
            icalcomponent_remove_component(calendar, override);
            icalcomponent_free(override);
        } else if (sameText(icalcomponent_get_summary(override), previousName)) {
            icalcomponent_set_summary(override, newName.c_str());
        }
    }
}
