#pragma once

#include "lunarcal/civil_day.h"

namespace lunarcal {

// Four months before 1929 began, in the almanacs in force at the time, a day
// earlier or later than the new-moon rule in UTC+8 gives (those almanacs
// reckoned in other local times). The calendar keeps the almanacs' days for
// these months; every other month start is returned unchanged.
CivilDay almanacMonthStart(CivilDay ruleMonthStart);

}  // namespace lunarcal
