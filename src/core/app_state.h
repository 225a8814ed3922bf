#pragma once

// The program's state below the window: the clock and settings hooks and
// where month sheets go. A leaf header of plain fields, free of widgets; the
// window adds its model and itself in WindowState (ui).

#include "core/date_time.h"

#include <functional>
#include <string>

struct AppState {
    // Where the program reads the time of day and keeps its settings: the
    // machine's clock and the user's settings file unless set, so that tests
    // can start the program at a moment and with a settings file of their own.
    std::function<DateTime()> clock;
    std::string settingsFile;

    // Where month sheets go: a print preview, unless a PDF file is named here
    // (by the command line or a test); then the sheet is written to that file
    // with no dialog at all, and the caller reports a failure. The name's
    // bytes are the system's, as the command line gave them: a name that is
    // not UTF-8 is written as it is.
    std::string sheetPdfFile;
};
