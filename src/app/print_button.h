#pragma once

#include "model/window_model.h"
#include "sheets/sheet_request.h"

struct WindowState;

// The sheet the print button (月历制作框) asks for in a window whose session
// is `model`: as many months as the sheet-size list (月组合框) chose, from
// the month the window shows, with the options and remembered days it shows
// them with, on A4 portrait paper until the preview changes it. `varnadel
// --pdf` asks for the same sheet of the window it would start.
SheetRequest sheetRequestOf(const WindowModel& model);

// The print button was pressed: the sheet goes to a print preview, or, when
// the state names a PDF file (a test's), into that file.
void onPrintButtonPressed(WindowState& state);
