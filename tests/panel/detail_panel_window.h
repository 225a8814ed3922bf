#pragma once

#include "app/window_events.h"
#include "ui/window_state.h"
#include "data/calendar_tables.h"
#include "panel/detail_refresh.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"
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
// program binds them. Dates go into the entry boxes while their handlers are
// muted, as the start-up does, so that each test decides when the panel is
// refreshed.
class DetailPanelWindow : public ::testing::Test {
protected:
    DetailPanelWindow()
    {
        buildCalendarTables(state);
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        paintCanvasHeader(state);
    }

    void enterDate(int year, int month, int day, int hour = 12, int minute = 0)
    {
        enterTexts(QString::number(year), QString::number(month), QString::number(day), QString::number(hour),
                   QString::number(minute));
    }

    void enterTexts(const QString& year, const QString& month, const QString& day, const QString& hour,
                    const QString& minute)
    {
        state.entryHandlersMuted = 1;
        window->yearBox->setText(year);
        window->monthBox->setText(month);
        window->dayBox->setText(day);
        window->hourBox->setText(hour);
        window->minuteBox->setText(minute);
        state.entryHandlersMuted = 0;
    }

    // Gregorian input of the date, then a refresh.
    void showGregorian(int year, int month, int day, int hour = 12, int minute = 0)
    {
        window->gregorianRadio->setChecked(true);
        enterDate(year, month, day, hour, minute);
        refreshDetail(state);
    }

    // Lunar input of the date, leap as given, then a refresh.
    void showLunar(int year, int month, int day, bool leap, int hour = 12)
    {
        window->lunarRadio->setChecked(true);
        window->leapMonthBox->setChecked(leap);
        enterDate(year, month, day, hour);
        refreshDetail(state);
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
