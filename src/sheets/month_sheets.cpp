#include "sheets/month_sheets.h"

#include "ui/window_state.h"
#include "engine/month_page.h"
#include "ui/box_numbers.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_output.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/display_options.h"
#include "view/month_page_drawing.h"

#include <QComboBox>

namespace {

constexpr int titleBandHeight = 30;
// A page printed a few centimetres wide stays sharp.
constexpr qreal printScale = 3;
constexpr std::int32_t firstYear = 100;
constexpr std::int32_t lastYear = 9999;

bool boxesHoldAMonth(const MainWindow& window)
{
    return withinRange(boxNumber(window.yearBox), firstYear, lastYear) &&
        withinRange(boxNumber(window.monthBox), 1, 12);
}

// A page is the date canvas as the window shows it, with a title band above.
QSize pageSizeOf(const MainWindow& window)
{
    const RetainedCanvas& canvas = *window.dateCanvas;
    return {canvas.width(), canvas.height() + titleBandHeight};
}

// The title and the month pages in their cells. Pages that run past December
// go on into the next year, as far as the calendar's last year.
void fillSheet(const WindowState& state, SheetData& sheet, int months)
{
    const MainWindow& window = *state.mainWindow;
    const QString title = sheetTitle(months, window.yearBox->text(), window.monthBox->text());
    if (!title.isEmpty())
        sheet.setCellText(1, 1, title);
    std::int32_t year = boxInteger(window.yearBox);
    std::int32_t month = firstMonthOf(months, boxInteger(window.monthBox));
    const DisplayOptions options = displayOptionsOf(window);
    for (int page = 1; page <= months; ++page) {
        const SheetCell cell = pageCell(months, page);
        sheet.setCellPicture(cell.row, cell.column, renderMonthPage(state.tables, year, month, options,
                                                                    pageSizeOf(window)));
        ++month;
        if (month > 12 && runsOnMonthByMonth(months)) {
            if (++year > lastYear)
                return;
            month -= 12;
        }
    }
}

SheetOutcome printSheet(WindowState& state, const SheetData& sheet, QString* outputProblem)
{
    if (!state.sheetPdfFile.empty()) {
        const WriteProblem problem = writeSheetPdf(sheet, QByteArray::fromStdString(state.sheetPdfFile));
        if (!problem)
            return SheetOutcome::Printed;
        if (outputProblem)
            *outputProblem = *problem;
        return SheetOutcome::OutputFailed;
    }
    return previewSheet(sheet, state.mainWindow) ? SheetOutcome::Printed : SheetOutcome::NotPrinted;
}

} // namespace

QImage renderMonthPage(const CalendarTables& tables, std::int32_t year, std::int32_t month,
                       const DisplayOptions& options, QSize size)
{
    return sheetPageImage(monthPage(tables, year, month, options), size, printScale);
}

SheetOutcome printMonthSheets(WindowState& state, QString* outputProblem)
{
    MainWindow& window = *state.mainWindow;
    const int months = window.sheetSizeList->currentData().toInt();
    const std::optional<SheetTemplateKind> kind = templateForMonths(months);
    if (!kind || !boxesHoldAMonth(window))
        return SheetOutcome::NothingToPrint;
    SheetData sheet;
    if (!sheet.loadBytes(embeddedTemplate(*kind))) {
        if (state.sheetPdfFile.empty())
            showMessageBox(QStringLiteral("失败！"), QStringLiteral("信息"), MessageIcon::None, &window);
        return SheetOutcome::TemplateFailed;
    }
    fillSheet(state, sheet, months);
    return printSheet(state, sheet, outputProblem);
}
