#pragma once

#include "core/date_time.h"

// The moment limited to 0100-01-01 (-657434) .. 9999-12-31 (2958465). NaN,
// which lies on neither side, gives the lower end.
DateTime clampToDateRange(DateTime moment);

// A value that orders moments as time runs. Below zero the whole part of a
// DateTime counts backwards while its fraction counts forwards, so the raw
// numbers do not sort; this turns -1.25 (1899-12-29 06:00) into -0.75.
double toLinearDays(DateTime moment);
