#include "view/advice_panel.h"

#include "core/app_state.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"
#include "ui/main_window.h"
#include "view/display_options.h"

#include <QPlainTextEdit>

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

QString adviceText(const AppState& state, int officer, int mansion)
{
    return entryOf(state.OfficerAdviceTable, officer) + '\n' + separator + '\n' +
        entryOf(state.MansionVerseTable, mansion);
}

void writeAdvicePanel(AppState& state, int day)
{
    const DisplayOptions options = displayOptionsOf(*state.mainWindow);
    if (!options.officer && !options.mansion)
        return;
    if (!options.mansion)
        dayMansion(state, state.viewYear, state.viewMonth, day);
    if (!options.officer)
        dayOfficer(state, state.viewYear, state.viewMonth, day);
    state.mainWindow->textPanel->setPlainText(adviceText(state, state.officerIndex, state.mansionIndex));
}
