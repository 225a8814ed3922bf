#pragma once

#include "core/calendar_tables.h"

struct AppState;

// Every compiled-in table: the month branches, the day officers with their
// advice, the lunar years, and the mansions with their flags and verses.
CalendarTables calendarTables();

// Builds the state's tables, once, at start-up.
void buildCalendarTables(AppState& state);
