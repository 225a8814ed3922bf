#include "panel/window_screen.h"

#include "data/official_month_page.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "engine/detail_names.h"
#include "engine/lunar_service.h"
#include "remembered/remembered_month_page.h"

#include <algorithm>
#include <optional>

namespace {

const std::string separator(28, '=');

template <typename Table> std::string entryOf(const Table& table, int entry)
{
    if (entry < 1 || entry > Table::length)
        return {};
    // The tables break their lines as the almanac texts were written, CR LF;
    // the panel wants one line break for each.
    std::string text = table.at(entry);
    std::erase(text, '\r');
    return text;
}

EntryBoxes entryBoxesOf(const WindowModel& model, const DetailPanel& panel)
{
    EntryBoxes boxes;
    boxes.date = entryDateOf(model.selectedMoment, model.inputMode);
    boxes.hour = hourOf(model.selectedMoment);
    boxes.minute = minuteOf(model.selectedMoment);
    boxes.dayLimit = model.inputMode == InputMode::Lunar
        ? lunarMonthLength(boxes.date.year, boxes.date.month, boxes.date.isLeap)
        : daysInMonth(boxes.date.year, boxes.date.month);
    boxes.leapTicked = panel.converted && panel.convertedLunar.isLeap;
    return boxes;
}

std::string adviceOf(const WindowModel& model, const CalendarTables& tables)
{
    const DateTimeParts day = partsOf(model.selectedMoment);
    if ((!model.options.officer && !model.options.mansion) || !isAlmanacYear(day.year))
        return {};
    const std::optional<DayOfficer> officer = dayOfficer(tables, day.year, day.month, day.day);
    const DayMansion mansion = dayMansion(tables, day.year, day.month, day.day);
    return adviceText(tables, officer ? officer->officerIndex : 0, mansion.mansionIndex);
}

SolarTermLine solarTermLineOf(DateTime moment, bool shown)
{
    if (!shown)
        return {};
    const DateTimeParts day = partsOf(moment);
    const std::int32_t number = halfMonthTermNumber(day.month, day.day);
    return {true, number, solarTermLabel(day.year, number)};
}

std::int32_t markedTodayOf(const WindowModel& model, DateTime today)
{
    const DateTimeParts shown = partsOf(model.selectedMoment);
    const DateTimeParts now = partsOf(today);
    if (now.year != shown.year || now.month != shown.month || now.day == shown.day)
        return 0;
    return now.day;
}

} // namespace

WindowScreen screenOf(const WindowModel& model, const CalendarTables& tables, DateTime today,
                      std::span<const RememberedDay> remembered)
{
    WindowScreen screen;
    const EntryDate typed = entryDateOf(model.selectedMoment, model.inputMode);
    // The year as the boxes write it decides which parts the panel names.
    screen.panel = detailPanelOf(model.selectedMoment, typed.year);
    screen.boxes = entryBoxesOf(model, screen.panel);
    const DateTimeParts day = partsOf(model.selectedMoment);
    screen.page = withRememberedDays(withOfficialDays(monthPage(tables, day.year, day.month, model.options)),
                                     remembered);
    screen.selectedDay = day.day;
    if (const MonthCell* selected = screen.page.cellOfDay(day.day))
        screen.selectedDayNames = selected->rememberedNames;
    screen.markedToday = markedTodayOf(model, today);
    screen.advice = adviceOf(model, tables);
    screen.solarTerm = solarTermLineOf(model.selectedMoment, screen.panel.tableYear);
    return screen;
}

std::string adviceText(const CalendarTables& tables, int officer, int mansion)
{
    return entryOf(tables.OfficerAdviceTable, officer) + '\n' + separator + '\n' +
        entryOf(tables.MansionVerseTable, mansion);
}

std::string solarTermLabel(std::int32_t year, std::int32_t number)
{
    const DateTime moment = solarTermMoment(year, std::clamp(number, 1, 24));
    return dateTimeText(moment) + " " + solarTermNameOnDay(moment);
}
