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

struct SheetCell {
    int row = 1;
    int column = 1;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The cell of the t-th page (t from 1): (1, 1) for one month, (t, 1) for
// two, otherwise the left or right half of row (t + 1) \ 2 + 1.
SheetCell pageCell(int months, int page);
