#include "app/print_button.h"

#include "engine/date_time_parts.h"
#include "sheets/month_sheets.h"
#include "ui/main_window.h"
#include "ui/window_state.h"

SheetRequest sheetRequestOf(const WindowModel& model)
{
    SheetRequest request;
    request.firstYear = yearOf(model.selectedMoment);
    request.firstMonth = monthOf(model.selectedMoment);
    request.months = model.sheetMonths;
    request.options = model.options;
    return request;
}

void onPrintButtonPressed(WindowState& state)
{
    SheetRequest request = sheetRequestOf(state.model);
    request.rememberedDays = daysOf(state.model.rememberedDays);
    if (state.sheetPdfFile.empty())
        previewMonthSheet(state.tables, request, state.mainWindow);
    else
        writeMonthSheetPdf(state.tables, request, QByteArray::fromStdString(state.sheetPdfFile));
}
