#pragma once

#include "engine/month_page.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;

// The month pages of a sheet drawn by the window's own painter onto a
// printer or a PDF, laid out for the device's paper by monthSheetLayout:
// all on one page under the sheet's title, or each month on a page of its
// own under a heading such as "2026年9月". A month takes the weeks it spans,
// four to six rows, its cells filling its block.

struct MonthSheetPages {
    // The sheet's title; empty for none. Not used with a page per month.
    QString title;
    std::vector<MonthPage> months;
    bool pagePerMonth = false;
};

// The heading of a month on a page of its own: "2026年9月".
QString monthHeading(const MonthPage& page);

// The rows of a month's page: the weeks its days span, four to six.
int weeksOf(const MonthPage& page);

// The size, in the window's logical pixels, at which months of up to `rows`
// rows are drawn before they are scaled to their blocks: monthPageSize, or
// taller where that many rows would leave a cell too low for 休 and 班 at
// their full size below the lunar text. Such a sheet's text is drawn a
// little smaller, all of it in proportion, rather than the marks alone.
QSizeF monthPageSizeFor(int rows);

// Draws the pages; false when the device cannot be painted on or a new page
// cannot be started.
bool paintMonthSheetPages(const MonthSheetPages& sheet, QPagedPaintDevice& device);
