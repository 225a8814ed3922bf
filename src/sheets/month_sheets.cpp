#include "sheets/month_sheets.h"

#include "core/app_state.h"
#include "panel/box_numbers.h"
#include "panel/detail_refresh.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/run_template_file.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_output.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/canvas_header.h"
#include "view/month_grid.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

constexpr int titleBandHeight = 30;
constexpr qreal printScale = 3;
constexpr std::int32_t firstYear = 100;
constexpr std::int32_t lastYear = 9999;

RetainedCanvas& dateCanvas(AppState& state)
{
    return *state.mainWindow->dateCanvas;
}

bool boxesHoldAMonth(const MainWindow& window)
{
    return withinRange(boxNumber(window.yearBox), firstYear, lastYear) &&
        withinRange(boxNumber(window.monthBox), 1, 12);
}

// The canvas grows by the title band and draws at print resolution, so that
// a page printed a few centimetres wide stays sharp.
void enterSheetMode(AppState& state)
{
    state.headerHeight = 2 * titleBandHeight;
    state.sheetMode = 1;
    RetainedCanvas& canvas = dateCanvas(state);
    canvas.setMinimumBackingScale(printScale);
    canvas.resize(canvas.width(), canvas.height() + titleBandHeight);
}

// The canvas as the window shows it: its former height and resolution, the
// weekday band and the grid lines.
void leaveSheetMode(AppState& state)
{
    state.headerHeight = titleBandHeight;
    state.sheetMode = 0;
    RetainedCanvas& canvas = dateCanvas(state);
    canvas.resize(canvas.width(), canvas.height() - titleBandHeight);
    canvas.setMinimumBackingScale(1);
    canvas.clear();
    paintCanvasHeader(state);
}

// Moves the year box on to the next year; false, leaving it, past the
// calendar's last year, where no month page can follow.
bool advanceYearBox(MainWindow& window)
{
    const std::int32_t next = boxInteger(window.yearBox) + 1;
    if (next > lastYear)
        return false;
    window.yearBox->setText(QString::number(next));
    return true;
}

// The title and the month pages in their cells. Pages that run past December
// move the year box on, which the next page reads.
void fillSheet(AppState& state, SheetData& sheet, int months, std::int32_t savedMonth)
{
    MainWindow& window = *state.mainWindow;
    const QString title = sheetTitle(months, window.yearBox->text(), window.monthBox->text());
    if (!title.isEmpty())
        sheet.setCellText(1, 1, title);
    std::int32_t month = firstMonthOf(months, savedMonth);
    for (int page = 1; page <= months; ++page) {
        const SheetCell cell = pageCell(months, page);
        sheet.setCellPicture(cell.row, cell.column, renderMonthPage(state, month));
        ++month;
        if (month > 12 && runsOnMonthByMonth(months)) {
            if (!advanceYearBox(window))
                return;
            month -= 12;
        }
    }
}

SheetOutcome printSheet(AppState& state, const SheetData& sheet, QString* outputProblem)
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

// The boxes, the panel and the month of before the run. The leap-month tick
// comes first, for the year box's handler reads it, and a year the run moved
// on to may have unticked it. The month shown is
// that of the selected moment, which the refresh makes of the boxes: in
// Gregorian input the saved year and month with the day box's day, in lunar
// input the Gregorian month of the typed lunar date, which the saved numbers
// read as a Gregorian month would miss.
void restoreView(AppState& state, std::int32_t savedYear, std::int32_t savedMonth, bool savedLeap)
{
    MainWindow& window = *state.mainWindow;
    window.leapMonthBox->setChecked(savedLeap);
    window.yearBox->setText(QString::number(savedYear));
    window.monthBox->setText(QString::number(savedMonth));
    refreshDetail(state);
    repaintSelectedMonth(state);
}

} // namespace

QImage renderMonthPage(AppState& state, std::int32_t month)
{
    RetainedCanvas& canvas = dateCanvas(state);
    canvas.clear();
    state.viewYear = boxInteger(state.mainWindow->yearBox);
    state.viewMonth = month;
    paintCanvasHeader(state);
    paintMonth(state, state.viewYear, state.viewMonth, 0);
    return canvas.snapshot(printScale);
}

SheetOutcome printMonthSheets(AppState& state, QString* outputProblem)
{
    MainWindow& window = *state.mainWindow;
    const int months = window.sheetSizeList->currentData().toInt();
    const std::optional<SheetTemplateKind> kind = templateForMonths(months);
    if (!kind || !boxesHoldAMonth(window))
        return SheetOutcome::NothingToPrint;
    enterSheetMode(state);
    const std::int32_t savedMonth = boxInteger(window.monthBox);
    const std::int32_t savedYear = boxInteger(window.yearBox);
    const bool savedLeap = window.leapMonthBox->isChecked();

    RunTemplateFile templateFile;
    SheetData sheet;
    SheetOutcome outcome = SheetOutcome::TemplateFailed;
    if (templateFile.write(embeddedTemplate(*kind)) && sheet.load(templateFile.path())) {
        fillSheet(state, sheet, months, savedMonth);
        outcome = printSheet(state, sheet, outputProblem);
    } else if (state.sheetPdfFile.empty()) {
        showMessageBox(QStringLiteral("失败！"), QStringLiteral("信息"), MessageIcon::None, &window);
    }

    leaveSheetMode(state);
    restoreView(state, savedYear, savedMonth, savedLeap);
    state.entryHandlersMuted = 0;
    templateFile.remove();
    return outcome;
}
