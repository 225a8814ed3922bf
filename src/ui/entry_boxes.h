#pragma once

#include "core/date_time.h"

#include <cstdint>
#include <optional>

struct WindowState;
class MainWindow;
class SpinEdit;

// A day as the year, month and day boxes write it in the input mode that is
// chosen: its Gregorian date, or in lunar input its lunar date with the
// leap-month tick.
struct EntryBoxDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeap = false;
};

// The five boxes, the leap-month tick and the input mode, read once: every
// number as the boxes hold it, a real number truncated toward zero.
struct TypedEntry {
    bool lunar = false;
    // The year box's number as typed, which gates what the panel shows.
    double yearNumber = 0;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    bool leapTicked = false;
};

TypedEntry readTypedEntry(const MainWindow& window);

// Empty when lunar input is chosen and the day has no lunar date.
std::optional<EntryBoxDate> entryBoxDateOf(const MainWindow& window, DateTime day);

// The one writer of a date into the boxes. Each writes with the entry
// handlers muted, so that no handler reads a half-written date; the caller
// refreshes what follows from the date once it is whole.

// The leap-month tick (in lunar input), the month and the year box.
void writeEntryBoxMonth(WindowState& state, const EntryBoxDate& date);

// The leap-month tick (in lunar input), the day, the month and the year box.
void writeEntryBoxDate(WindowState& state, const EntryBoxDate& date);

// One box's number.
void writeEntryBoxNumber(WindowState& state, SpinEdit& box, std::int32_t number);
