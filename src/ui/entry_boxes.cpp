#include "ui/entry_boxes.h"

#include "ui/window_state.h"
#include "core/lunar_date.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "ui/box_numbers.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Runs `write` with the entry handlers muted, as they were muted before.
template <typename Write>
void writeMuted(WindowState& state, Write write)
{
    const std::int32_t wasMuted = state.entryHandlersMuted;
    state.entryHandlersMuted = 1;
    write(*state.mainWindow);
    state.entryHandlersMuted = wasMuted;
}

void writeMonth(MainWindow& window, const EntryBoxDate& date)
{
    if (window.lunarRadio->isChecked())
        window.leapMonthBox->setChecked(date.isLeap);
    window.monthBox->setText(QString::number(date.month));
    window.yearBox->setText(QString::number(date.year));
}

} // namespace

TypedEntry readTypedEntry(const MainWindow& window)
{
    return {window.lunarRadio->isChecked(),   boxNumber(window.yearBox),   boxInteger(window.yearBox),
            boxInteger(window.monthBox),      boxInteger(window.dayBox),   boxInteger(window.hourBox),
            boxInteger(window.minuteBox),     window.leapMonthBox->isChecked()};
}

std::optional<EntryBoxDate> entryBoxDateOf(const MainWindow& window, DateTime day)
{
    if (!window.lunarRadio->isChecked()) {
        const DateTimeParts date = partsOf(day);
        return EntryBoxDate{date.year, date.month, date.day, false};
    }
    LunarDate lunar;
    if (solarToLunar(day, lunar) != 1)
        return std::nullopt;
    return EntryBoxDate{lunar.year, lunar.month, lunar.day, lunar.isLeap};
}

void writeEntryBoxMonth(WindowState& state, const EntryBoxDate& date)
{
    writeMuted(state, [&date](MainWindow& window) { writeMonth(window, date); });
}

void writeEntryBoxDate(WindowState& state, const EntryBoxDate& date)
{
    writeMuted(state, [&date](MainWindow& window) {
        window.dayBox->setText(QString::number(date.day));
        writeMonth(window, date);
    });
}

void writeEntryBoxNumber(WindowState& state, SpinEdit& box, std::int32_t number)
{
    writeMuted(state, [&box, number](MainWindow&) { box.setText(QString::number(number)); });
}
