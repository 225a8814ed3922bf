#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a sheet of n month pages looks like: its template, its title and the
// cell of each page. n is one of 1, 2, 4, 6, 8, 10 and 12, the values of the
// sheet-size list.

enum class SheetTemplateKind { TwoRow, FourRow, SevenRow };

// The template a sheet of `months` pages is printed on; nothing for a number
// of months the list does not offer.
std::optional<SheetTemplateKind> templateForMonths(int months);

// The embedded template's file bytes.
QByteArray embeddedTemplate(SheetTemplateKind kind);

// The text of cell (1, 1): "5月日历" for one month, "8个月日历" for 8 and 10,
// "2024年日历" for 12, from the boxes' texts as they are; empty for the
// others, which have no title.
QString sheetTitle(int months, const QString& yearText, const QString& monthText);

struct SheetCell {
    int row = 1;
    int column = 1;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The cell of the t-th page (t from 1): (1, 1) for one month, (t, 1) for
// two, otherwise the left or right half of row (t + 1) \ 2 + 1.
SheetCell pageCell(int months, int page);

// The first month printed: January for a year's sheet, else the month box's.
int firstMonthOf(int months, int monthBoxMonth);

// Whether the pages run on month by month, into the next year past
// December; a one-month and a year's sheet leave the year box alone.
bool runsOnMonthByMonth(int months);
