#include <optional>
#include <string>
#include <tuple>

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "engine/era_text.h"
#include "engine/julian_calendar.h"
#include "engine/lunar_cell_text.h"
#include "engine/lunar_moment.h"
#include "engine/lunar_service.h"

namespace {

constexpr std::int32_t longestSpanInYears = 1000;
constexpr std::size_t flushSize = 1 << 16;

const char* const header =
    "date\tlunar_year\tlunar_month\tlunar_day\tleap\tyear_pillar\tmonth_pillar\tday_pillar\tzodiac\t"
    "solar_term\tcell_text\tofficer\tmansion\tera\n";

bool isMoreThanSpanApart(const lunarcal::CivilDate& from, const lunarcal::CivilDate& to)
{
    return std::tuple{to.year, to.month, to.day} >
           std::tuple{from.year + longestSpanInYears, from.month, from.day};
}

// One line of the listing: the lunar fields and the cell text as the month
// grid shows it come from the service, then the day officer, the lunar
// mansion and the main reign era. The date is Julian before the Gregorian
// reform when `julian` is set.
void appendDay(std::string& lines, lunarcal::CivilDay day, bool julian)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    const DateTime midnight = dateTimeOfDay(day);
    const std::optional<LunarDate> lunar = solarToLunar(midnight);
    const StemBranchNames pillars = stemBranchNames(midnight);

    lines += dateText(julian ? historicalDateOf(day) : date);
    lines += '\t';
    if (lunar) {
        lines += std::to_string(lunar->year) + '\t' + std::to_string(lunar->month) + '\t' +
                 std::to_string(lunar->day) + '\t' + (lunar->isLeap ? '1' : '0');
    } else {
        lines += "\t\t\t";
    }
    lines += '\t' + pillars.year + '\t' + pillars.month + '\t' + pillars.day + '\t' + zodiacAnimal(midnight) + '\t';
    if (lunar) {
        lines += solarTermName(lunar->year, lunar->month, lunar->day, lunar->isLeap);
    }
    lines += '\t' + lunarCellTextOf(date.year, date.month, date.day, LunarTextYears::EveryYear);
    const std::optional<DayOfficer> officer = dayOfficer(date.year, date.month, date.day);
    lines += '\t' + (officer ? officer->name : std::string{});
    lines += '\t' + dayMansion(date.year, date.month, date.day).name + '\t';
    lines += mainEraText(day);
    lines += '\n';
}

}  // namespace

int runDays(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const bool julian = arguments.size() == 3 && arguments[2] == "--julian";
    if (arguments.size() != 2 && !julian) {
        return reportBadArguments(err, "days takes two arguments: FROM TO (YYYY-MM-DD), then optionally --julian");
    }
    const std::optional<lunarcal::CivilDay> firstDay = readDayOfDate(arguments[0], julian);
    const std::optional<lunarcal::CivilDay> lastDay = readDayOfDate(arguments[1], julian);
    if (!firstDay || !lastDay) {
        const std::string_view bad = firstDay ? arguments[1] : arguments[0];
        return reportBadArguments(err, quoted(bad) + " is not a date of the form YYYY-MM-DD" +
                                           (julian ? " (Julian before 1582-10-15)" : ""));
    }
    const lunarcal::CivilDate from = lunarcal::civilDateOf(*firstDay);
    const lunarcal::CivilDate to = lunarcal::civilDateOf(*lastDay);
    if (!checkYear(err, from.year) || !checkYear(err, to.year)) {
        return exitBadArguments;
    }
    const lunarcal::CivilDay first = *firstDay;
    const lunarcal::CivilDay last = *lastDay;
    if (first > last) {
        return reportBadArguments(err, "FROM " + quoted(arguments[0]) + " is after TO " + quoted(arguments[1]));
    }
    if (isMoreThanSpanApart(from, to)) {
        return reportBadArguments(err, "FROM and TO are more than 1000 years apart");
    }

    std::string lines = header;
    for (lunarcal::CivilDay day = first; day <= last; ++day) {
        appendDay(lines, day, julian);
        if (lines.size() >= flushSize) {
            out << lines;
            lines.clear();
        }
    }
    out << lines;
    return exitSuccess;
}
