#include "app/sheet_pdf_command.h"

#include "app/command_line.h"
#include "app/print_button.h"
#include "engine/argument_text.h"
#include "engine/date_time_parts.h"
#include "panel/option_boxes.h"
#include "remembered/day_folder.h"
#include "sheets/month_sheets.h"

#include <ostream>

namespace {

// The session of a window started now and turned to the command line's
// first month and sheet size: the options and remembered days as stored.
WindowModel startedWindowModel(const SheetMonth& from, int months, const std::string& settingsFile)
{
    WindowModel model;
    model.selectedMoment = makeDateTime(from.year, from.month, 1);
    model.sheetMonths = months;
    model.options = storedDisplayOptions(settingsFile);
    if (const std::optional<std::filesystem::path> folder = rememberedDaysFolder())
        model.rememberedDays = readDayFolder(*folder).days;
    return model;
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

SheetOutcome writeSheet(const SheetPdfRequest& command, const std::string& settingsFile, QString& outputProblem)
{
    if (!command.from)
        return SheetOutcome::NothingToPrint;
    // The print button's sheet of that window, on the paper its preview
    // would have been given.
    SheetRequest request = sheetRequestOf(startedWindowModel(*command.from, command.months, settingsFile));
    request.paper = command.paper;
    request.orientation = command.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    request.pagePerMonth = command.pagePerMonth;
    return writeMonthSheetPdf(request, QByteArray::fromStdString(command.file), &outputProblem);
}

} // namespace

int writeSheetPdfCommand(const SheetPdfRequest& command, const std::string& settingsFile, std::ostream& errors)
{
    QString outputProblem;
    const SheetOutcome outcome = writeSheet(command, settingsFile, outputProblem);
    if (outcome == SheetOutcome::Printed)
        return 0;
    errors << "varnadel: " << failureText(outcome, command.file, outputProblem) << '\n';
    return 1;
}
