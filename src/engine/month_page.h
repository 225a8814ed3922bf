#pragma once

// What one month shows, as values: the window's canvas, a printed sheet and
// the terminal all draw from the same MonthPage, so they cannot disagree
// about a day.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "engine/lunar_cell_text.h"
#include "core/display_options.h"

// The colour a text is drawn in, by what it means; the drawing side turns it
// into a colour.
enum class Ink {
    Plain,      // black
    Special,    // red: a month start, a solar term, a festival
    Sunday,     // red
    Saturday,   // blue
    StemBranch, // navy
    Auspicious, // orange: an auspicious officer or mansion
};

// Sunday (column 0) and Saturday (column 6) have inks of their own.
Ink inkOfWeekdayColumn(std::int32_t column);

// An official rest day (休) or make-up workday (班) of mainland China.
enum class OfficialMark { None, Rest, MakeUpWork };

struct MonthCell {
    // 0 for a cell before the month's 1st or after its last day.
    std::int32_t day = 0;
    // 0 = Sunday .. 6 = Saturday.
    std::int32_t column = 0;
    Ink dayInk = Ink::Plain;
    // Stem-branch names, officers and mansions are shown for 1901..2048 only;
    // the three below are filled as the options ask, in those years.
    bool almanacYear = false;
    std::string pillar;
    std::optional<DayOfficer> officer;
    std::optional<DayMansion> mansion;
    // Empty on a day outside the LunarTextYears the page was made for.
    std::string lunarText;
    Ink lunarInk = Ink::Plain;
    // Filled from the announcements by the data layer (markOfficialDays);
    // None on other days and in the years the announcements do not cover.
    OfficialMark officialMark = OfficialMark::None;
    // The names of the user's remembered days that fall on this day, filled
    // by the remembered-days layer (withRememberedDays); the cell is marked
    // when there is any.
    std::vector<std::string> rememberedNames;

    friend bool operator==(const MonthCell&, const MonthCell&) = default;
};

inline constexpr std::int32_t monthPageCells = 42;

struct MonthPage {
    std::int32_t year = 0;
    std::int32_t month = 0;
    // The lines the cells were made with, which their drawing follows.
    DisplayOptions options;
    // The title band: the year's and the month's stem-branch names, those of
    // the 13th, so that a January before 立春 keeps its old year's name.
    std::string yearPillar;
    std::string monthPillar;
    // Six weeks of seven days, Sunday first.
    std::array<MonthCell, monthPageCells> cells{};

    // The cell of day `day`; nullptr for a day the month does not have.
    const MonthCell* cellOfDay(std::int32_t day) const;

    friend bool operator==(const MonthPage&, const MonthPage&) = default;
};

// The years whose cells show stem-branch names, officers and mansions.
bool isAlmanacYear(std::int32_t year);

// Day `day` of the month, which must be one of its days.
MonthCell monthCell(std::int32_t year, std::int32_t month, std::int32_t day,
                    const DisplayOptions& options, LunarTextYears years = LunarTextYears::From1881To2060);

MonthPage monthPage(std::int32_t year, std::int32_t month,
                    const DisplayOptions& options, LunarTextYears years = LunarTextYears::From1881To2060);
