#pragma once

#include "app/window_events.h"
#include "data/calendar_table_builder.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures show the texts themselves rather than their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

// The real window with freshly built tables and its events bound as the
// program binds them; each test selects a moment and shows it.
class DetailPanelWindow : public ::testing::Test {
protected:
    DetailPanelWindow()
    {
        buildCalendarTables(state);
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        paintCanvasHeader(*window->dateCanvas);
    }

    // Gregorian input of the date, then the show step.
    void showGregorian(int year, int month, int day, int hour = 12, int minute = 0)
    {
        state.model.inputMode = InputMode::Gregorian;
        state.model.selectedMoment = makeDateTime(year, month, day, hour, minute);
        showModel(state);
    }

    // Lunar input of the date, leap as given, then the show step.
    void showLunar(int year, int month, int day, bool leap, int hour = 12)
    {
        state.model.inputMode = InputMode::Lunar;
        const DateTimeParts date = partsOf(lunarToSolar(year, month, day, leap));
        state.model.selectedMoment = makeDateTime(date.year, date.month, date.day, hour, 0);
        showModel(state);
    }

    QString label1() const { return window->label1->text(); }
    QString label2() const { return window->label2->text(); }
    QString label3() const { return window->label3->text(); }
    QString label4() const { return window->label4->text(); }
    QString pillars() const { return window->resultBox->text(); }
    QString animal() const { return window->zodiacLabel->text(); }
    QString leapMark() const { return window->leapMark->text(); }
    QString termNumber() const { return window->solarTermBox->text(); }
    QString termLabel() const { return window->solarTermMoment->text(); }

    WindowState state;
    std::unique_ptr<MainWindow> window;
};
