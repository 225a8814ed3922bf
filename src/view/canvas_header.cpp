#include "view/canvas_header.h"

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_service.h"
#include "ui/calendar_colors.h"
#include "ui/main_window.h"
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

QString titleText(std::int32_t year, std::int32_t month)
{
    const StemBranchNames names = stemBranchNames(makeDateTime(year, month, 13));
    return QStringLiteral("%1年  %2%3%4月  %5")
        .arg(year)
        .arg(QString::fromStdString(names.year))
        .arg(QString(24, QLatin1Char(' ')))
        .arg(month)
        .arg(QString::fromStdString(names.month));
}

void addTitleBand(CanvasDrawing& drawing, const AppState& state, int columns, int cellWidth)
{
    drawing.push_back(TextItem{{10, 10}, titleText(state.viewYear, state.viewMonth), red, titleFont});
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

void addGridLines(CanvasDrawing& drawing, const AppState& state, int canvasWidth, CellSize cell)
{
    const int top = state.headerHeight;
    const int bottom = top + state.gridRows * cell.height;
    for (int i = 0; i <= state.gridColumns; ++i)
        addLine(drawing, i * cell.width, top, i * cell.width, bottom);
    for (int j = 0; j <= state.gridRows; ++j)
        addLine(drawing, 0, top + j * cell.height, canvasWidth - 1, top + j * cell.height);
}

} // namespace

CellSize cellSizeOf(int canvasWidth, int canvasHeight, int headerHeight, int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return {};
    return {canvasWidth / columns, (canvasHeight - headerHeight) / rows};
}

CanvasDrawing canvasHeaderDrawing(const AppState& state, int canvasWidth, CellSize cell)
{
    CanvasDrawing drawing;
    if (state.sheetMode != 0) {
        addTitleBand(drawing, state, state.gridColumns, cell.width);
    } else {
        for (int i = 0; i <= state.gridColumns; ++i)
            addLine(drawing, i * cell.width, 0, i * cell.width, bandHeight);
    }
    addLine(drawing, 0, 0, canvasWidth - 1, 0);
    addLine(drawing, 0, bandHeight, canvasWidth - 1, bandHeight);
    addWeekdayNames(drawing, state.sheetMode != 0 ? bandHeight : 0, cell.width);
    addGridLines(drawing, state, canvasWidth, cell);
    return drawing;
}

void paintCanvasHeader(AppState& state)
{
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    const CellSize cell =
        cellSizeOf(canvas.width(), canvas.height(), state.headerHeight, state.gridColumns, state.gridRows);
    state.cellWidth = cell.width;
    state.cellHeight = cell.height;
    paintDrawing(canvas, canvasHeaderDrawing(state, canvas.width(), cell));
}
