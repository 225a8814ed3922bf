#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

struct WindowState;
struct CalendarTables;
struct DisplayOptions;

// Month-calendar sheets: 1, 2, 4, 6, 8, 10 or 12 month pages, each a month
// drawn as the date canvas shows it with a title band, put into the cells of
// a sheet template and printed on one page.

enum class SheetOutcome {
    Printed, // handed to the printer, or written to the PDF file
    NotPrinted, // the print preview was closed without printing
    TemplateFailed, // the template built into the program could not be read
    OutputFailed, // the PDF file could not be written
    NothingToPrint, // no sheet size chosen, or a year or month the calendar lacks in the boxes
};

// The press handler of the print button (月历制作框): prints the sheet that the
// sheet-size list (月组合框) asks for, from the month and year in the boxes, to
// a print preview or to the state's PDF file. The pages are drawn off screen
// from their month's values: the window, its canvas and its boxes are left as
// they are. A template that cannot be loaded shows "失败！" and prints nothing
// (in a PDF run no message is shown; the outcome tells the caller). A year
// box outside 100..9999 or a month box outside 1..12 prints nothing. When the
// PDF file cannot be written, `outputProblem`, if given, receives the reason.
SheetOutcome printMonthSheets(WindowState& state, QString* outputProblem = nullptr);

// One month page of a sheet, `size` logical pixels with its title band,
// drawn at print resolution (3 pixels per logical pixel), no day highlighted.
QImage renderMonthPage(const CalendarTables& tables, std::int32_t year, std::int32_t month,
                       const DisplayOptions& options, QSize size);
