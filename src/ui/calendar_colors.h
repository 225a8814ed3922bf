#pragma once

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

// Sunday (column 0) red, Saturday (column 6) blue, the weekdays black.
inline QColor ofWeekdayColumn(int column)
{
    return column == 0 ? red : column == 6 ? blue : black;
}

} // namespace calendarColor
