#include "sheets/month_sheet_pages.h"

#include "engine/date_time_parts.h"
#include "sheets/month_sheet_layout.h"
#include "ui/calendar_colors.h"
#include "ui/song_font.h"
#include "view/canvas_header.h"
#include "view/month_page_drawing.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// The title's letters take this share of its band's height.
constexpr double titleLetterShare = 0.6;

// The month's page as wide and high as its block at the scale of its text,
// the rows its weeks need sharing the height below the header.
PageLayout monthLayout(const MonthPage& page, int width, int height)
{
    PageLayout layout = sheetPageLayout(width, height);
    layout.rows = weeksOf(page);
    layout.cell = cellSizeOf(width, height, layout.headerHeight, layout.columns, layout.rows);
    return layout;
}

// The month scaled into its block, as wide and high as the block at the
// scale of its text, to the nearest logical pixel: a block scaled for just
// the height the month's rows need gives them that height, not a pixel
// less.
void paintMonthBlock(QPainter& painter, const MonthPage& page, const QRectF& block, const QSizeF& drawnSize)
{
    const double scale = monthTextScale(block, drawnSize);
    const int width = qRound(block.width() / scale);
    const int height = qRound(block.height() / scale);
    painter.save();
    painter.translate(block.topLeft());
    painter.scale(scale, scale);
    paintMonthPage(painter, page, monthLayout(page, width, height), 0, true, sheetCellStyle);
    painter.restore();
}

void paintTitle(QPainter& painter, const QString& title, const QRectF& band)
{
    if (title.isEmpty() || band.isEmpty())
        return;
    QFont font = songFace();
    font.setBold(songFaceHasBold());
    font.setPixelSize(std::max(1, static_cast<int>(band.height() * titleLetterShare)));
    painter.save();
    painter.setFont(font);
    painter.setPen(calendarColor::red);
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, title);
    painter.restore();
}

void paintPage(QPainter& painter, const QString& title, const std::vector<MonthPage>& months,
               const QSizeF& printable)
{
    const MonthSheetLayout layout =
        monthSheetLayout(printable, static_cast<int>(months.size()), !title.isEmpty());
    paintTitle(painter, title, layout.title);
    // The months share one scale, so that their texts are of one size.
    int rows = 0;
    for (const MonthPage& page : months)
        rows = std::max(rows, weeksOf(page));
    for (std::size_t month = 0; month < months.size(); ++month)
        paintMonthBlock(painter, months[month], layout.months[month], monthPageSizeFor(rows));
}

} // namespace

QString monthHeading(const MonthPage& page)
{
    return QStringLiteral("%1年%2月").arg(page.year).arg(page.month);
}

int weeksOf(const MonthPage& page)
{
    const std::int32_t cells =
        blankCellsBeforeFirst(page.year, page.month) + daysInMonth(page.year, page.month);
    return (cells + 6) / 7;
}

QSizeF monthPageSizeFor(int rows)
{
    const int headerHeight = sheetPageLayout(0, 0).headerHeight;
    const int needed = headerHeight + rows * cellHeightForLargestMark(sheetCellStyle);
    return {monthPageSize.width(), std::max(monthPageSize.height(), static_cast<double>(needed))};
}

bool paintMonthSheetPages(const MonthSheetPages& sheet, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF printable(device.width(), device.height());
    if (!sheet.pagePerMonth) {
        paintPage(painter, sheet.title, sheet.months, printable);
        return painter.end();
    }
    for (std::size_t month = 0; month < sheet.months.size(); ++month) {
        if (month > 0 && !device.newPage())
            return false;
        const MonthPage& page = sheet.months[month];
        paintPage(painter, monthHeading(page), {page}, printable);
    }
    return painter.end();
}
