#pragma once

#include "core/display_options.h"
#include "remembered/remembered_day.h"

#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <vector>

// What a month sheet is to show and on what paper: everything a sheet needs,
// so that the window's print button and `varnadel --pdf` ask for the same
// sheet in the same words, and neither hands over a window.

enum class SheetPaper { A3, A4, A5, Letter };

struct SheetRequest {
    // The first month; a sheet of 12 pages holds January to December of
    // `firstYear` whatever the month.
    std::int32_t firstYear = 0;
    std::int32_t firstMonth = 1;
    // One of 1, 2, 4, 6, 8, 10 and 12.
    int months = 1;
    DisplayOptions options;
    SheetPaper paper = SheetPaper::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Each month on a page of its own, large enough to write in.
    bool pagePerMonth = false;
    // The user's remembered days, marked on their cells as in the window: a
    // family printing a month with its birthdays expects to see them.
    std::vector<RememberedDay> rememberedDays;

    friend bool operator==(const SheetRequest&, const SheetRequest&) = default;
};

struct SheetPageMonth {
    std::int32_t year = 0;
    std::int32_t month = 0;

    friend bool operator==(const SheetPageMonth&, const SheetPageMonth&) = default;
};

// The sizes a sheet comes in: 1, 2, 4, 6, 8, 10 and 12 months, as the
// window's sheet-size list and `varnadel --pdf --months` offer them.
bool isOfferedSheetSize(int months);

// The months of the pages in order. Pages that run past December go on into
// the next year, as far as the calendar's last year (9999): a sheet that
// would run past it has fewer pages. None for a first month outside
// 100-01..9999-12 or a number of months that is not an offered size.
std::vector<SheetPageMonth> sheetPageMonths(const SheetRequest& request);

// The title printed above the sheet's months, naming the year or years they
// belong to: "2024年日历" for a year, "2024年5月日历" for one month,
// "2024年5月—8月日历" for months of one year and "2024年11月—2025年2月日历"
// for months that run on into the next. It also names the sheet as a
// document: its PDF title and the file name the print dialog offers. Empty
// for a request with no pages.
QString sheetTitle(const SheetRequest& request);
