#include "view/canvas_header.h"

#include "engine/date_time_text.h"
#include "engine/month_page.h"
#include "ui/calendar_colors.h"
#include "ui/retained_canvas.h"

namespace {

using calendarColor::red;
using calendarColor::silver;
constexpr CanvasFont titleFont{15, true};
constexpr int bandHeight = 30;

void addLine(CanvasDrawing& drawing, int x1, int y1, int x2, int y2)
{
    drawing.push_back(LineItem{{x1, y1}, {x2, y2}, silver});
}

QString titleText(const MonthPage& page)
{
    return QStringLiteral("%1年  %2%3%4月  %5")
        .arg(page.year)
        .arg(QString::fromStdString(page.yearPillar))
        .arg(QString(24, QLatin1Char(' ')))
        .arg(page.month)
        .arg(QString::fromStdString(page.monthPillar));
}

void addTitleBand(CanvasDrawing& drawing, const MonthPage& page, int columns, int cellWidth)
{
    drawing.push_back(TextItem{{10, 10}, titleText(page), red, titleFont});
    for (int i = 0; i <= columns; ++i) {
        const bool outer = i == 0 || i == columns;
        addLine(drawing, i * cellWidth, outer ? 0 : bandHeight, i * cellWidth, 2 * bandHeight);
    }
}

QString weekdayName(int column)
{
    const std::string_view name = weekdayNameOf(column + 1);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void addWeekdayNames(CanvasDrawing& drawing, int top, int cellWidth)
{
    for (int column = 0; column < 7; ++column) {
        const QString name = weekdayName(column);
        const int x = column * cellWidth + (cellWidth - smallFontWidth(name)) / 2;
        const int y = top + (bandHeight - smallFont.pixelSize) / 2;
        drawing.push_back(TextItem{{x, y}, name, calendarColor::ofWeekdayColumn(column), smallFont});
    }
}

void addGridLines(CanvasDrawing& drawing, const PageLayout& layout)
{
    const CellSize cell = layout.cell;
    const int top = layout.headerHeight;
    const int bottom = top + layout.rows * cell.height;
    for (int i = 0; i <= layout.columns; ++i)
        addLine(drawing, i * cell.width, top, i * cell.width, bottom);
    for (int j = 0; j <= layout.rows; ++j)
        addLine(drawing, 0, top + j * cell.height, layout.width - 1, top + j * cell.height);
}

} // namespace

CellSize cellSizeOf(int canvasWidth, int canvasHeight, int headerHeight, int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return {};
    return {canvasWidth / columns, (canvasHeight - headerHeight) / rows};
}

PageLayout windowPageLayout(int width, int height)
{
    constexpr int columns = 7;
    constexpr int rows = 6;
    return {width, bandHeight, columns, rows, cellSizeOf(width, height, bandHeight, columns, rows)};
}

PageLayout sheetPageLayout(int width, int height)
{
    constexpr int columns = 7;
    constexpr int rows = 6;
    return {width, 2 * bandHeight, columns, rows, cellSizeOf(width, height, 2 * bandHeight, columns, rows)};
}

CanvasDrawing canvasHeaderDrawing(const PageLayout& layout, const MonthPage* titled)
{
    const CellSize cell = layout.cell;
    CanvasDrawing drawing;
    if (titled != nullptr) {
        addTitleBand(drawing, *titled, layout.columns, cell.width);
    } else {
        for (int i = 0; i <= layout.columns; ++i)
            addLine(drawing, i * cell.width, 0, i * cell.width, bandHeight);
    }
    addLine(drawing, 0, 0, layout.width - 1, 0);
    addLine(drawing, 0, bandHeight, layout.width - 1, bandHeight);
    addWeekdayNames(drawing, titled != nullptr ? bandHeight : 0, cell.width);
    addGridLines(drawing, layout);
    return drawing;
}

void paintCanvasHeader(RetainedCanvas& canvas)
{
    paintDrawing(canvas, canvasHeaderDrawing(windowPageLayout(canvas.width(), canvas.height())));
}
