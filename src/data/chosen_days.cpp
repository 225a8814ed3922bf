#include "data/chosen_days.h"

#include "core/date_time.h"
#include "data/day_facts.h"
#include "data/officer_advice.h"
#include "data/workday.h"
#include "engine/almanac_tables.h"
#include "engine/date_time_parts.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "engine/month_page.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::int32_t sunday = 1;
constexpr std::int32_t saturday = 7;

using SuitedOfficers = std::array<bool, officerCount + 1>;

// Entry k - 1 is the advice of officer k.
const std::vector<OfficerAdvice>& officerAdvices()
{
    static const std::vector<OfficerAdvice> advices = [] {
        std::vector<OfficerAdvice> parsed;
        for (std::int32_t officer = 1; officer <= officerCount; ++officer) {
            parsed.push_back(officerAdviceOf(officerAdviceText(officer)));
        }
        return parsed;
    }();
    return advices;
}

void addNew(std::vector<std::string>& activities, const std::vector<std::string>& items)
{
    for (const std::string& item : items) {
        if (std::find(activities.begin(), activities.end(), item) == activities.end()) {
            activities.push_back(item);
        }
    }
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool anyItemNames(const std::vector<std::string>& items, std::string_view activity)
{
    return std::any_of(items.begin(), items.end(), [activity](const std::string& item) {
        return item.find(activity) != std::string::npos;
    });
}

// Entry k tells whether officer k suits the activity; entry 0 stands for no
// officer and never does.
SuitedOfficers officersSuitedFor(std::string_view activity)
{
    SuitedOfficers suited{};
    if (isBlank(activity)) {
        return suited;
    }
    const std::vector<OfficerAdvice>& advices = officerAdvices();
    for (std::size_t at = 0; at < advices.size(); ++at) {
        suited.at(at + 1) =
            anyItemNames(advices[at].suits, activity) && !anyItemNames(advices[at].avoids, activity);
    }
    return suited;
}

bool isWeekend(lunarcal::CivilDate date)
{
    const std::int32_t weekday = weekdayOf(makeDateTime(date.year, date.month, date.day));
    return weekday == sunday || weekday == saturday;
}

bool isDayOff(lunarcal::CivilDate date)
{
    switch (workdayAnswer(date)) {
    case WorkdayAnswer::restDay:
        return true;
    case WorkdayAnswer::workday:
        return false;
    case WorkdayAnswer::notCovered:
        break;
    }
    return isWeekend(date);
}

ChosenDay chosenDayOf(lunarcal::CivilDate date, const DayOfficer& officer)
{
    const DayFacts facts = dayFactsOf(date);
    return {date,
            facts.weekday,
            facts.lunar,
            officer.name,
            dayMansion(date.year, date.month, date.day).name,
            officer.auspicious,
            facts.holiday};
}

void addSuitedDays(std::vector<ChosenDay>& days, const SuitedOfficers& suited, lunarcal::CivilDay first,
                   lunarcal::CivilDay last, bool restDaysOnly)
{
    for (lunarcal::CivilDay day = first; day <= last; ++day) {
        const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
        const std::optional<DayOfficer> officer = dayOfficer(date.year, date.month, date.day);
        if (!officer || !suited.at(officer->officerIndex) || (restDaysOnly && !isDayOff(date))) {
            continue;
        }
        days.push_back(chosenDayOf(date, *officer));
    }
}

} // namespace

std::vector<std::string> almanacActivities()
{
    std::vector<std::string> activities;
    for (const OfficerAdvice& advice : officerAdvices()) {
        addNew(activities, advice.suits);
        addNew(activities, advice.avoids);
    }
    return activities;
}

std::vector<ChosenDay> daysSuitedFor(std::string_view activity, lunarcal::CivilDate from,
                                     lunarcal::CivilDate to, bool restDaysOnly)
{
    const SuitedOfficers suited = officersSuitedFor(activity);
    std::vector<ChosenDay> days;
    if (std::none_of(suited.begin(), suited.end(), [](bool suits) { return suits; })) {
        return days;
    }
    const lunarcal::CivilDay first = lunarcal::civilDayOf(from);
    const lunarcal::CivilDay last = lunarcal::civilDayOf(to);
    // Year by year, so that the days of the years without officers are never
    // walked, however far apart the ends are.
    for (std::int32_t year = std::max(from.year, firstDateTimeYear);
         year <= std::min(to.year, lastDateTimeYear); ++year) {
        if (isAlmanacYear(year)) {
            addSuitedDays(days, suited, std::max(first, lunarcal::civilDayOf({year, 1, 1})),
                          std::min(last, lunarcal::civilDayOf({year, 12, 31})), restDaysOnly);
        }
    }
    return days;
}
