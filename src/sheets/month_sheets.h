#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

struct AppState;

// Month-calendar sheets: 1, 2, 4, 6, 8, 10 or 12 month pages, each the date
// canvas painted in sheet mode, put into the cells of a sheet template and
// printed on one page.

enum class SheetOutcome {
    Printed, // handed to the printer, or written to the PDF file
    NotPrinted, // the print preview was closed without printing
    TemplateFailed, // the template could not be written or loaded
    OutputFailed, // the PDF file could not be written
    NothingToPrint, // no sheet size chosen, or a year or month the calendar lacks in the boxes
};

// The press handler of the print button (月历制作框): prints the sheet that the
// sheet-size list (月组合框) asks for, from the month and year in the boxes, to
// a print preview or to the state's PDF file, and then shows the month, the
// highlighted day, the panel and the boxes of before. A template that cannot
// be written or loaded shows "失败！" and prints nothing (in a PDF run no
// message is shown; the outcome tells the caller). A year box outside
// 100..9999 or a month box outside 1..12 prints nothing and changes nothing.
// When the PDF file cannot be written, `outputProblem`, if given, receives
// the reason.
SheetOutcome printMonthSheets(AppState& state, QString* outputProblem = nullptr);

// One month page of the year in the year box: the date canvas cleared and
// painted with `month`, no day highlighted, and captured whole at print
// resolution (3 pixels per logical pixel). With sheetMode set, as a print run
// sets it, the page has the title band.
QImage renderMonthPage(AppState& state, std::int32_t month);
