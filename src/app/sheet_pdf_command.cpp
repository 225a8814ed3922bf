#include "app/sheet_pdf_command.h"

#include "app/command_line.h"
#include "app/global_tables.h"
#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/argument_text.h"
#include "sheets/month_sheets.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QComboBox>

#include <ostream>

namespace {

void chooseSheet(MainWindow& window, const SheetPdfRequest& request)
{
    if (request.from) {
        window.yearBox->setText(QString::number(request.from->year));
        window.monthBox->setText(QString::number(request.from->month));
    }
    window.sheetSizeList->setCurrentIndex(window.sheetSizeList->findData(request.months));
}

std::string failureText(SheetOutcome outcome, const std::string& file, const QString& outputProblem)
{
    switch (outcome) {
    case SheetOutcome::TemplateFailed:
        return "the sheet template built into the program could not be read";
    case SheetOutcome::OutputFailed:
        return "cannot write " + quotedArgument(file) + ": " + outputProblem.toStdString();
    default:
        return "no sheet was made";
    }
}

} // namespace

int writeSheetPdfCommand(WindowState& state, const SheetPdfRequest& request, std::ostream& errors)
{
    allocateGlobalTables(state);
    SheetOutcome outcome = SheetOutcome::NothingToPrint;
    QString outputProblem;
    {
        MainWindow window(state);
        bindWindowEvents(state, window);
        window.show();
        onMainWindowCreated(state);
        chooseSheet(window, request);
        state.sheetPdfFile = request.file;
        outcome = printMonthSheets(state, &outputProblem);
    }
    releaseGlobals(state);
    if (outcome == SheetOutcome::Printed)
        return 0;
    errors << "varnadel: " << failureText(outcome, request.file, outputProblem) << '\n';
    return 1;
}
