#pragma once

// The month page with its official rest days and make-up workdays marked:
// the announcements are data, which the engine's month page cannot read.

#include "engine/month_page.h"

// Marks each day of `page` that the announcements name; a year they do not
// cover keeps every cell unmarked.
MonthPage withOfficialDays(MonthPage page);
