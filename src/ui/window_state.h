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
};
