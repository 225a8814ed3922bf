#pragma once

#include "engine/month_page.h"

#include <QColor>

// The colours the calendar writes its texts and marks in, shared so that a
// Sunday is the same red in the captions, the header and the day cells.
namespace calendarColor {

inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor navy{0, 0, 128};
// Auspicious officers and mansions.
inline const QColor orange{255, 128, 0};
// The grid lines of the month.
inline const QColor silver{192, 192, 192};
inline const QColor panelGrey{245, 245, 245};

inline QColor ofInk(Ink ink)
{
    switch (ink) {
    case Ink::Special:
    case Ink::Sunday:
        return red;
    case Ink::Saturday:
        return blue;
    case Ink::StemBranch:
        return navy;
    case Ink::Auspicious:
        return orange;
    case Ink::Plain:
        break;
    }
    return black;
}

// Sunday (column 0) red, Saturday (column 6) blue, the weekdays black.
inline QColor ofWeekdayColumn(int column)
{
    return ofInk(inkOfWeekdayColumn(column));
}

} // namespace calendarColor
