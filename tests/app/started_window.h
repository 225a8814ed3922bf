#pragma once

#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The window as the program starts it, on the Spring Festival of 2024 at
// 10:30 by its clock, with a settings file of its own.
struct StartedWindow {
    StartedWindow()
    {
        state.clock = [] { return makeDateTime(2024, 2, 10, 10, 30, 0); };
        state.settingsFile = folder.filePath(QStringLiteral("varnadel.ini")).toStdString();
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
    }

    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;
};

class StartedWindowTest : public ::testing::Test, protected StartedWindow {};
