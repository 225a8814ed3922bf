#pragma once

#include "core/app_state.h"
#include "remembered/day_folder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class MainWindow;

// What the date canvas shows: a month with its options, the selected day and
// the day marked as today.
struct ShownMonth {
    std::int32_t year = 0;
    std::int32_t month = 0;
    DisplayOptions options;
    std::int32_t selected = 0;
    std::int32_t today = 0;
    // The names of the remembered days on each cell: a day added, changed or
    // removed paints the month again.
    std::vector<std::vector<std::string>> rememberedNames;

    friend bool operator==(const ShownMonth&, const ShownMonth&) = default;
};

// The program's state with the window that shows it: every handler of the
// window gets this, and reaches the controls through it, while the state
// itself stays free of widgets for the layers below.
struct WindowState : AppState {
    // The first window the skinned frame painted: only it has a minimise
    // button.
    QWidget* mainFramedWindow = nullptr;

    // The window with every control.
    MainWindow* mainWindow = nullptr;

    // The display options could not be stored: they last until the program
    // ends, and a click neither tries again nor says so again.
    bool optionsNotKept = false;

    // The advice the show step last put into the text panel (编辑框1), which
    // the about text and the pictures' greetings share: a new advice, or
    // none, replaces the panel's text, and an unchanged one leaves the
    // greeting a picture wrote.
    std::string shownAdvice;

    // The user's remembered days as last read from their folder, in the
    // order of their files: the month marks them and the menu changes them.
    std::vector<StoredDay> rememberedDays;

    // The month the show step last painted, painted again only when it
    // changes: an option stored or a sheet size chosen leaves the canvas as
    // it is.
    std::optional<ShownMonth> shownMonth;
};
