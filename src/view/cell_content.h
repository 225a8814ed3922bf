#pragma once

#include "view/display_options.h"

#include <cstdint>
#include <string>

struct AppState;

// What one day cell shows besides its number, fetched from the calendar.
struct CellContent {
    std::int32_t day = 0;
    // Stem-branch names, officers and mansions are shown for 1901..2048 only.
    bool almanacYear = false;
    std::string pillar;
    std::string officer;
    bool officerAuspicious = false;
    std::string mansion;
    bool mansionAuspicious = false;
    std::string lunarText;
};

// The content of day `day` of the state's shown month (viewYear, viewMonth).
// Asks the calendar only for what `options` show; leaves cellPillarText,
// cellMarkText, officerIndex, mansionIndex and the lunar cell fields
// describing this day, as the advice panel and later readers expect.
CellContent fetchCellContent(AppState& state, std::int32_t day, const DisplayOptions& options);

// The years whose cells show stem-branch names, officers and mansions.
bool isAlmanacYear(std::int32_t year);
