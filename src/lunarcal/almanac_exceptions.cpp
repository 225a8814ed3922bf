/*
 * Replaces a month start computed by the new-moon rule with the day the almanacs used, through a
 * fixed table of four pairs; each listed start moves one day earlier.
 */
#include "lunarcal/almanac_exceptions.h"

#include <array>

namespace lunarcal {

namespace {

struct MonthStartException {
    CivilDate byRule;
    CivilDate inAlmanac;
};

constexpr std::array<MonthStartException, 4> exceptions{{
    {{1896, 2, 14}, {1896, 2, 13}},
    {{1914, 11, 18}, {1914, 11, 17}},
    {{1916, 2, 4}, {1916, 2, 3}},
    {{1920, 11, 11}, {1920, 11, 10}},
}};

}  // namespace

CivilDay almanacMonthStart(CivilDay ruleMonthStart)
{
    for (const MonthStartException& exception : exceptions) {
        // Each table date is converted and compared in turn; a day matching none comes back
        // unchanged.
        if (civilDayOf(exception.byRule) == ruleMonthStart) {
            return civilDayOf(exception.inAlmanac);
        }
    }
    return ruleMonthStart;
}

}  // namespace lunarcal
