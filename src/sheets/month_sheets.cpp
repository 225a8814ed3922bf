#include "sheets/month_sheets.h"

#include "data/official_month_page.h"
#include "engine/month_page.h"
#include "remembered/remembered_month_page.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_output.h"
#include "ui/message_box.h"
#include "view/month_page_drawing.h"

#include <QPainter>

namespace {

// The date canvas (421 x 345) with the title band of a sheet's page above.
constexpr QSize monthPageSize{421, 375};

// The page drawn by the window's own painter onto the sheet, at whatever
// size and resolution the sheet's cell has on the device.
CellDrawing monthPageDrawing(const MonthPage& page)
{
    return {monthPageSize, [page](QPainter& painter) {
                paintMonthPage(painter, page, sheetPageLayout(monthPageSize.width(), monthPageSize.height()), 0,
                               true);
            }};
}

// The title and the month pages in their cells; nothing when the template
// cannot be read.
std::optional<SheetData> filledSheet(const CalendarTables& tables, const SheetRequest& request,
                                     const std::vector<SheetPageMonth>& months)
{
    SheetData sheet;
    if (!sheet.loadBytes(embeddedTemplate(*templateForMonths(request.months))))
        return std::nullopt;
    const QString title = sheetTitle(request);
    if (!title.isEmpty())
        sheet.setCellText(1, 1, title);
    for (std::size_t page = 0; page < months.size(); ++page) {
        const SheetCell cell = pageCell(request.months, static_cast<int>(page) + 1);
        sheet.setCellDrawing(cell.row, cell.column,
                             monthPageDrawing(withRememberedDays(
                                 withOfficialDays(monthPage(tables, months[page].year, months[page].month,
                                                            request.options)),
                                 request.rememberedDays)));
    }
    return sheet;
}

SheetPage sheetPageOf(const SheetData& sheet, const SheetRequest& request)
{
    return {sheetPageLayout(sheet, request.paper, request.orientation), sheetDocumentName(request)};
}

void reportFailedFile(const PreviewOutcome& outcome, QWidget* parent)
{
    showMessageBox(QStringLiteral("月历未能保存到文件“%1”：%2")
                       .arg(outcome.failedFile, outcome.problem),
                   QStringLiteral("信息"), MessageIcon::None, parent);
}

} // namespace

SheetOutcome writeMonthSheetPdf(const CalendarTables& tables, const SheetRequest& request,
                                const QByteArray& file, QString* problem)
{
    const std::vector<SheetPageMonth> months = sheetPageMonths(request);
    if (months.empty())
        return SheetOutcome::NothingToPrint;
    const std::optional<SheetData> sheet = filledSheet(tables, request, months);
    if (!sheet)
        return SheetOutcome::TemplateFailed;
    const WriteProblem written = writeSheetPdf(*sheet, sheetPageOf(*sheet, request), file);
    if (!written)
        return SheetOutcome::Printed;
    if (problem)
        *problem = *written;
    return SheetOutcome::OutputFailed;
}

SheetOutcome previewMonthSheet(const CalendarTables& tables, const SheetRequest& request, QWidget* parent)
{
    const std::vector<SheetPageMonth> months = sheetPageMonths(request);
    if (months.empty())
        return SheetOutcome::NothingToPrint;
    const std::optional<SheetData> sheet = filledSheet(tables, request, months);
    if (!sheet) {
        showMessageBox(QStringLiteral("失败！"), QStringLiteral("信息"), MessageIcon::None, parent);
        return SheetOutcome::TemplateFailed;
    }
    const PreviewOutcome outcome = previewSheet(*sheet, sheetPageOf(*sheet, request), parent);
    if (!outcome.failedFile.isEmpty()) {
        reportFailedFile(outcome, parent);
        return SheetOutcome::OutputFailed;
    }
    return outcome.printed ? SheetOutcome::Printed : SheetOutcome::NotPrinted;
}
