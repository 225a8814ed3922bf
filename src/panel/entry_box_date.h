#pragma once

#include "core/date_time.h"

#include <cstdint>
#include <optional>

class MainWindow;

// A day as the year, month and day boxes write it in the input mode that is
// chosen: its Gregorian date, or in lunar input its lunar date with the
// leap-month tick.
struct EntryBoxDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeap = false;
};

// Empty when lunar input is chosen and the day has no lunar date.
std::optional<EntryBoxDate> entryBoxDateOf(const MainWindow& window, DateTime day);

// Ticks the leap-month box as the date says (in lunar input), then writes the
// day, the month and the year box; each write raises its box's handler.
void writeEntryBoxDate(MainWindow& window, const EntryBoxDate& date);
