#include "sheets/month_sheets.h"

#include "remembered/marked_month_page.h"
#include "sheets/month_sheet_pages.h"
#include "sheets/sheet_output.h"
#include "ui/message_box.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>

namespace {

// Room for a printer's unprintable edge, and no more: the months fill the
// rest of the paper.
constexpr QMarginsF sheetMargins{10, 15, 10, 15};

MonthSheetPages sheetPagesOf(const SheetRequest& request,
                             const std::vector<SheetPageMonth>& months)
{
    MonthSheetPages sheet{sheetTitle(request), {}, request.pagePerMonth};
    for (const SheetPageMonth& month : months)
        sheet.months.push_back(
            markedMonthPage(month.year, month.month, request.options, request.rememberedDays));
    return sheet;
}

SheetPage sheetPageOf(const SheetRequest& request)
{
    return {sheetPageLayout(request.paper, request.orientation, sheetMargins), sheetTitle(request)};
}

PagesPainter painterOf(MonthSheetPages sheet)
{
    return
        [sheet = std::move(sheet)](QPagedPaintDevice& device) { return paintMonthSheetPages(sheet, device); };
}

// The preview's choice of a page per month, beside its own of the paper and
// its orientation; the pages are drawn anew as it changes.
void addPagePerMonthChoice(QPrintPreviewDialog& preview, MonthSheetPages& sheet)
{
    auto* toolbar = preview.findChild<QToolBar*>();
    auto* pages = preview.findChild<QPrintPreviewWidget*>();
    if (toolbar == nullptr || pages == nullptr)
        return;
    toolbar->addSeparator();
    QAction* choice = toolbar->addAction(QStringLiteral("每月一页"));
    choice->setObjectName(QStringLiteral("pagePerMonthAction"));
    choice->setCheckable(true);
    choice->setChecked(sheet.pagePerMonth);
    QObject::connect(choice, &QAction::toggled, pages, [&sheet, pages](bool checked) {
        sheet.pagePerMonth = checked;
        pages->updatePreview();
    });
}

void reportFailedFile(const PreviewOutcome& outcome, QWidget* parent)
{
    showMessageBox(QStringLiteral("月历未能保存到文件“%1”：%2").arg(outcome.failedFile, outcome.problem),
                   QStringLiteral("信息"), MessageIcon::None, parent);
}

} // namespace

SheetOutcome writeMonthSheetPdf(const SheetRequest& request,
                                const QByteArray& file, QString* problem)
{
    const std::vector<SheetPageMonth> months = sheetPageMonths(request);
    if (months.empty())
        return SheetOutcome::NothingToPrint;
    const WriteProblem written =
        writePagesPdf(sheetPageOf(request), painterOf(sheetPagesOf(request, months)), file);
    if (!written)
        return SheetOutcome::Printed;
    if (problem)
        *problem = *written;
    return SheetOutcome::OutputFailed;
}

SheetOutcome previewMonthSheet(const SheetRequest& request, QWidget* parent)
{
    const std::vector<SheetPageMonth> months = sheetPageMonths(request);
    if (months.empty())
        return SheetOutcome::NothingToPrint;
    MonthSheetPages sheet = sheetPagesOf(request, months);
    const PreviewOutcome outcome = previewPages(
        sheetPageOf(request),
        [&sheet](QPagedPaintDevice& device) { return paintMonthSheetPages(sheet, device); }, parent,
        [&sheet](QPrintPreviewDialog& preview) { addPagePerMonthChoice(preview, sheet); });
    if (!outcome.failedFile.isEmpty()) {
        reportFailedFile(outcome, parent);
        return SheetOutcome::OutputFailed;
    }
    return outcome.printed ? SheetOutcome::Printed : SheetOutcome::NotPrinted;
}
