#pragma once

#include <ctime>

#include "core/date_time.h"

// The local wall-clock time of this machine, to the second, as
// dateTimeOfLocalTime reads it.
DateTime currentDateTime();

// The moment of a local time's fields. A clock set before the year 100 or
// after 9999 names a moment the calendar lacks; it reads as the nearest end
// of the range as a whole, 0100-01-01 00:00 or 9999-12-31 23:59, never field
// by field (0099-12-31 is not 0100-12-31).
DateTime dateTimeOfLocalTime(const std::tm& local);
