#pragma once

#include "core/app_state.h"

class QWidget;
class MainWindow;
class RetainedCanvas;

// The program's state with the window that shows it: every handler of the
// window gets this, and reaches the controls through it, while the state
// itself stays free of widgets for the layers below.
struct WindowState : AppState {
    // The skinned frame.
    QWidget* framedWindow = nullptr;
    RetainedCanvas* frameCanvas = nullptr;
    QWidget* mainFramedWindow = nullptr;

    // The window with every control.
    MainWindow* mainWindow = nullptr;

    // The display options could not be stored: they last until the program
    // ends, and a click neither tries again nor says so again.
    bool optionsNotKept = false;
};
