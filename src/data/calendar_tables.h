#pragma once

struct AppState;

// Builds every compiled-in table of the state: the month branches, the day
// officers with their advice, the lunar years, and the mansions with their
// flags and verses, in that order.
void buildCalendarTables(AppState& state);
