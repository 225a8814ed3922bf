#pragma once

#include "core/app_state.h"
#include "model/window_model.h"

#include <cstdint>
#include <functional>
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
    // The window's session; only the one update changes it.
    WindowModel model;

    // Reads the remembered days' folder for the window, again after every
    // change, parsing only what changed.
    DayFolderReader rememberedDaysReader;

    // Those outside the window that follow the model (the tray, the
    // reminders), told after every change of it.
    std::vector<std::function<void(const WindowModel&)>> modelFollowers;

    // The first window the skinned frame painted: only it has a minimise
    // button.
    QWidget* mainFramedWindow = nullptr;

    // The window with every control.
    MainWindow* mainWindow = nullptr;

    // The text the show step last put into the text panel (编辑框1): the
    // panel is written only when its text changes, so that a user's
    // selection in it stays while other things change.
    std::string shownTextPanel;

    // The month the show step last painted, painted again only when it
    // changes: an option stored or a sheet size chosen leaves the canvas as
    // it is.
    std::optional<ShownMonth> shownMonth;
};
