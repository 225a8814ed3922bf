#pragma once

// The program's one record of mutable state: the selected moment, the input
// mode's view of the month, the options, the tables, and the clock and
// settings hooks. A leaf header of plain fields, free of widgets; the window
// adds itself in WindowState (ui).

#include "core/calendar_tables.h"
#include "core/date_time.h"
#include "core/lunar_date.h"

#include <cstdint>
#include <functional>
#include <string>

struct AppState {
    std::string titleText;
    std::int32_t entryHandlersMuted = 0;
    std::int32_t pointerSelection = 0;
    std::int32_t headerHeight = 30;
    std::int32_t gridColumns = 7;
    std::int32_t gridRows = 6;
    std::int32_t viewYear = 0;
    std::int32_t viewMonth = 0;

    CalendarTables tables;

    // The month view: cell size and the highlighted day.
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    std::int32_t selectedDay = 0;

    // The moment the detail panel shows, and its lunar date.
    DateTime selectedMoment = 0;
    LunarDate convertedLunar;

    // Where the program reads the time of day and keeps its settings: the
    // machine's clock and the user's settings file unless set, so that tests
    // can start the program at a moment and with a settings file of their own.
    std::function<DateTime()> clock;
    std::string settingsFile;

    // Where month sheets go: a print preview, unless a PDF file is named here
    // (by the command line or a test); then the sheet is written to that file
    // with no dialog at all, and the caller reports a failure. The name's
    // bytes are the system's, as the command line gave them: a name that is
    // not UTF-8 is written as it is.
    std::string sheetPdfFile;
};
