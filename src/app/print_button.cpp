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
    request.rememberedDays = daysOf(model.rememberedDays);
    return request;
}

void onPrintButtonPressed(WindowState& state)
{
    const SheetRequest request = sheetRequestOf(state.model);
    if (state.sheetPdfFile.empty())
        previewMonthSheet(request, state.mainWindow);
    else
        writeMonthSheetPdf(request, QByteArray::fromStdString(state.sheetPdfFile));
}
