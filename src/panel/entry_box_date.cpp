#include "panel/entry_box_date.h"

#include "core/lunar_date.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QRadioButton>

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

void writeEntryBoxDate(MainWindow& window, const EntryBoxDate& date)
{
    if (window.lunarRadio->isChecked())
        window.leapMonthBox->setChecked(date.isLeap);
    window.dayBox->setText(QString::number(date.day));
    window.monthBox->setText(QString::number(date.month));
    window.yearBox->setText(QString::number(date.year));
}
