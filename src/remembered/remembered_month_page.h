#pragma once

// The month page with the user's remembered days on their cells: the days
// are read from the user's folder, which the engine's month page cannot
// read, so they are handed in as a value, as the official days are.

#include "engine/month_page.h"
#include "remembered/remembered_day.h"

#include <span>

// Names each day of `page` on which one of `days` falls, in the list's order.
MonthPage withRememberedDays(MonthPage page, std::span<const RememberedDay> days);
