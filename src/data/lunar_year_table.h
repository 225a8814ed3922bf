#pragma once

struct AppState;

// Fills LunarYearTable: entry k is the row of lunar year 1880 + k, k = 1..180.
// The row of 2055 adds up to 382 days although the next new year comes 383
// days later; it stays as the almanac printed it.
void buildLunarYearTable(AppState& state);
