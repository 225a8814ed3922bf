#pragma once

// A month as the window and the printed sheets show it: the engine's page
// with the announced rest days and make-up workdays marked and the user's
// remembered days named, so that a month never reads one way on the screen
// and another on paper.

#include "core/display_options.h"
#include "engine/month_page.h"
#include "remembered/remembered_day.h"

#include <cstdint>
#include <span>

MonthPage markedMonthPage(std::int32_t year, std::int32_t month,
                          const DisplayOptions& options, std::span<const RememberedDay> rememberedDays);
