#pragma once

// The day officer (建除十二神) of a date. Officer 建 falls on the days whose
// earthly branch is the branch of the solar month, and the officers follow
// one a day. The solar month changes at the moment of its month-opening term
// (节), so the day of that term repeats the officer of the day before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>


// The term that opens Gregorian month `month` (1..12), numbered as
// solarTermMoment numbers them: 23 (小寒) for January, 2 * month - 3 for
// February .. December (1 立春 .. 21 大雪). Another month number is first
// limited to 1..12.
std::int32_t monthOpeningTerm(std::int32_t month);

// The month branch entry (monthBranchName) of the last character of
// `pillar`; 0 when the pillar does not end in a branch.
std::int32_t branchPosition(std::string_view pillar);

// The officer entry (1..12) of a day whose branch stands at `dayBranch` while
// the month's branch stands at `monthBranch`, both entries of
// monthBranchName. Empty when either lies outside 1..12.
std::optional<std::int32_t> officerPosition(std::int32_t monthBranch, std::int32_t dayBranch);

// The officer entry of a day from its month and day pillars ("丙子", "戊午");
// empty when either pillar does not end in a branch.
std::optional<std::int32_t> officerPositionOfPillars(std::string_view monthPillar, std::string_view dayPillar);

// A day's officer: its entry (officerName, officerAdviceText) and its name.
struct DayOfficer {
    std::int32_t officerIndex = 0;
    std::string name;
    bool auspicious = false;

    friend bool operator==(const DayOfficer&, const DayOfficer&) = default;
};

// The officer of the date. The fields are first limited to a real date (year
// 100..9999, day to the month's length). The pillars are those of 00:00, or
// of 22:59:59 on the day of month of the month's opening term, so that a term
// before 22:59:59 already counts on its own day. Empty should a pillar not
// end in a branch.
std::optional<DayOfficer> dayOfficer(std::int32_t year, std::int32_t month, std::int32_t day);

// Whether the month grid draws the officer as auspicious: 除, 定, 执, 危, 成 and
// 开 are; the other six and any other text are not.
bool isAuspiciousOfficer(std::string_view officerName);
