#pragma once

#include "core/date_time.h"


// The keys of the month once the date canvas has the focus: ← and → move the
// selected day by one, ↑ and ↓ by a week, Page Up and Page Down by a month,
// Home goes to today.

// The keys by the model's own names: the window turns the toolkit's key
// codes into these, so that the model knows no toolkit.
enum class MonthKey { Left, Right, Up, Down, PageUp, PageDown, Home };

// The day a key moves `from` to, 00:00. A month step keeps the day where the
// new month has it and takes its last day otherwise; a step outside
// 0100-01-01 .. 9999-12-31 stays at the edge.
DateTime dayAfterKey(MonthKey key, DateTime from, DateTime today);

// The day `months` months after `from` (before it when negative), 00:00,
// by the month step of Page Up and Page Down.
DateTime dayMonthsAway(DateTime from, int months);
