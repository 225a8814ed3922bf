#include "app/main_window.h"

#include "app/app_state.h"

#include <QPalette>

MainWindow::MainWindow(AppState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("主窗口"));
    move(defaultLeft, defaultTop);
    resize(defaultWidth, defaultHeight);

    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    state_.mainWindow = this;
}

MainWindow::~MainWindow()
{
    // Handlers that run after the window is gone must not reach a dangling window.
    if (state_.mainWindow == this)
        state_.mainWindow = nullptr;
}
