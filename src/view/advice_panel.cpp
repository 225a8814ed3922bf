#include "view/advice_panel.h"

#include "ui/window_state.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "ui/main_window.h"
#include "view/display_options.h"

#include <QPlainTextEdit>

#include <optional>

namespace {

const QString separator(28, QLatin1Char('='));

template <typename Table> QString entryOf(const Table& table, int entry)
{
    if (entry < 1 || entry > Table::length)
        return {};
    // The tables break their lines as the almanac texts were written, CR LF;
    // the panel wants one line break for each.
    return QString::fromStdString(table.at(entry)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QString adviceText(const CalendarTables& tables, int officer, int mansion)
{
    return entryOf(tables.OfficerAdviceTable, officer) + '\n' + separator + '\n' +
        entryOf(tables.MansionVerseTable, mansion);
}

void writeAdvicePanel(WindowState& state, std::int32_t month, std::int32_t day)
{
    const DisplayOptions options = displayOptionsOf(*state.mainWindow);
    if (!options.officer && !options.mansion)
        return;
    const std::optional<DayOfficer> officer = dayOfficer(state.tables, state.viewYear, month, day);
    const DayMansion mansion = dayMansion(state.tables, state.viewYear, month, day);
    state.mainWindow->textPanel->setPlainText(
        adviceText(state.tables, officer ? officer->officerIndex : 0, mansion.mansionIndex));
}
