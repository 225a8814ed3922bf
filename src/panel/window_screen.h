#pragma once

// What the window shows for a model, computed in one go as values: the date
// boxes, the detail panel, the month page with its selected day and today,
// the advice and the solar-term box. The show step writes these into the
// widgets; a test can compare two screens directly.

#include "core/calendar_tables.h"
#include "core/date_time.h"
#include "core/window_model.h"
#include "engine/detail_panel.h"
#include "engine/month_page.h"
#include "panel/model_update.h"
#include "remembered/remembered_day.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct EntryBoxes {
    EntryDate date;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    // The length of the month the boxes name, the day box's spin limit.
    std::int32_t dayLimit = 31;
    // The selected day's own leap flag; an input only in lunar input.
    bool leapTicked = false;
};

struct SolarTermLine {
    // Within the lunar table's years; outside them the box is off and empty.
    bool shown = false;
    std::int32_t number = 0;
    std::string label;
};

struct WindowScreen {
    EntryBoxes boxes;
    DetailPanel panel;
    // With the official days and the user's remembered days on its cells.
    MonthPage page;
    std::int32_t selectedDay = 0;
    // The names of the remembered days on the selected day, for the panel.
    std::vector<std::string> selectedDayNames;
    // Today's day in the shown month when another day is selected, else 0.
    std::int32_t markedToday = 0;
    // The officer's advice and the mansion's verse of the selected day while
    // either option is on, within the years that name them; else empty.
    std::string advice;
    SolarTermLine solarTerm;
};

// `remembered` are the user's remembered days as last read from their
// folder: outside data, like the official days.
WindowScreen screenOf(const WindowModel& model, const CalendarTables& tables, DateTime today,
                      std::span<const RememberedDay> remembered);

// The officer's advice, a line of 28 equals signs and the mansion's verse,
// one line break between them, for entries `officer` (1..12) and `mansion`
// (1..28) of the tables; an entry outside its table gives an empty part.
std::string adviceText(const CalendarTables& tables, int officer, int mansion);

// "moment name" of term `number` (limited to 1..24) of Gregorian year `year`,
// the name being that of the term whose moment falls on the moment's own
// civil day, so that the line never names another term than the one it times.
std::string solarTermLabel(std::int32_t year, std::int32_t number);
