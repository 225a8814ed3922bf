#include "app/sheet_pdf_command.h"

#include "app/command_line.h"
#include "remembered/day_folder.h"
#include "data/calendar_table_builder.h"
#include "engine/argument_text.h"
#include "panel/option_boxes.h"
#include "sheets/month_sheets.h"

#include <ostream>

namespace {

// The sheet the print button would make in a window started now: the
// options and remembered days as stored, the sheet size and first month of
// the command line.
SheetRequest sheetRequestOf(const SheetPdfRequest& command, const std::string& settingsFile)
{
    SheetRequest request;
    request.firstYear = command.from ? command.from->year : 0;
    request.firstMonth = command.from ? command.from->month : 0;
    request.months = command.months;
    request.options = storedDisplayOptions(settingsFile);
    request.paper = command.paper;
    request.orientation = command.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    request.pagePerMonth = command.pagePerMonth;
    request.rememberedDays = currentRememberedDays();
    return request;
}

std::string failureText(SheetOutcome outcome, const std::string& file, const QString& outputProblem)
{
    switch (outcome) {
    case SheetOutcome::OutputFailed:
        return "cannot write " + quotedArgument(file) + ": " + outputProblem.toStdString();
    default:
        return "no sheet was made";
    }
}

} // namespace

int writeSheetPdfCommand(const SheetPdfRequest& command, const std::string& settingsFile, std::ostream& errors)
{
    QString outputProblem;
    const SheetOutcome outcome =
        writeMonthSheetPdf(calendarTables(), sheetRequestOf(command, settingsFile),
                           QByteArray::fromStdString(command.file), &outputProblem);
    if (outcome == SheetOutcome::Printed)
        return 0;
    errors << "varnadel: " << failureText(outcome, command.file, outputProblem) << '\n';
    return 1;
}
