#pragma once

// What the window shows for a model, computed in one go as values: the date
// boxes, the detail panel with its sign line, the month page with its
// selected day and today, the text panel and the solar-term box. The show
// step writes these into the widgets and computes nothing of its own; a test
// can compare two screens directly.

#include "core/date_time.h"
#include "engine/detail_panel.h"
#include "engine/month_page.h"
#include "model/model_update.h"
#include "model/window_model.h"

#include <cstdint>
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

    friend bool operator==(const EntryBoxes&, const EntryBoxes&) = default;
};

struct SolarTermLine {
    // Within the lunar table's years; outside them the box is off and empty.
    bool shown = false;
    std::int32_t number = 0;
    std::string label;

    friend bool operator==(const SolarTermLine&, const SolarTermLine&) = default;
};

struct DetailLines {
    // With `signLine` as the panel shows it: the day's official holiday and
    // remembered days after the sign and the weekday, where they fit.
    DetailPanel panel;
    // The names of the selected day's remembered days, all of them, for the
    // sign line's tooltip.
    std::vector<std::string> rememberedNames;

    friend bool operator==(const DetailLines&, const DetailLines&) = default;
};

struct WindowScreen {
    EntryBoxes boxes;
    DetailLines detail;
    // With the official days and the user's remembered days on its cells.
    MonthPage page;
    std::int32_t selectedDay = 0;
    // Today's day in the shown month when another day is selected, else 0.
    std::int32_t markedToday = 0;
    // The text panel's whole text: today's countdown to the next holiday and
    // a word on a shown year not yet announced, the notices, then the about
    // text or the day's advice; or what a picture press put there, alone.
    std::string textPanel;
    SolarTermLine solarTerm;

    friend bool operator==(const WindowScreen&, const WindowScreen&) = default;
};

WindowScreen screenOf(const WindowModel& model);

// The officer's advice, a line of 28 equals signs and the mansion's verse,
// one line break between them, for entries `officer` (1..12) and `mansion`
// (1..28); an entry outside its list gives an empty part.
std::string adviceText(int officer, int mansion);

// "moment name" of term `number` (limited to 1..24) of Gregorian year `year`,
// the name being that of the term whose moment falls on the moment's own
// civil day, so that the line never names another term than the one it times.
std::string solarTermLabel(std::int32_t year, std::int32_t number);
