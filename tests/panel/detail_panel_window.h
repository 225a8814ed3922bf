#pragma once

#include "app/window_events.h"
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

// The real window with its events bound as the program binds them; each
// test selects a moment and shows it.
class DetailPanelWindow : public ::testing::Test {
protected:
    DetailPanelWindow()
    {
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        paintCanvasHeader(*window->dateCanvas);
    }

    // The window opened at the moment, in Gregorian input.
    void showGregorian(int year, int month, int day, int hour = 12, int minute = 0)
    {
        openAt(makeDateTime(year, month, day, hour, minute), InputMode::Gregorian);
    }

    // The window opened on the lunar date, leap as given, in lunar input.
    void showLunar(int year, int month, int day, bool leap, int hour = 12)
    {
        const DateTimeParts date = partsOf(lunarToSolar(year, month, day, leap));
        openAt(makeDateTime(date.year, date.month, date.day, hour, 0), InputMode::Lunar);
    }

    void openAt(DateTime moment, InputMode mode)
    {
        applyEvent(state, WindowOpened{moment, state.model.options, {}});
        applyEvent(state, InputModeChosen{mode});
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
