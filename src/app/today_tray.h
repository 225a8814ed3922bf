#pragma once

#include "lunarcal/civil_day.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

struct WindowState;
class QSystemTrayIcon;
class QWidget;

// Today in the desktop's system tray: an icon showing the day of the month,
// a tooltip with the texts of `varnadel-cli today --json` (the date, the
// lunar date, the day's festivals and term), and a click that brings the
// window to the front. It follows the state's clock past midnight, and past
// a sleep of the machine or a clock set by hand, which no timer sees: the
// date is checked again every `dateCheckInterval` too.
class TodayTray : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultDateCheckInterval{60'000};

    // Shows the icon at once; owned by `window`, it goes with it.
    TodayTray(WindowState& state, QWidget& window,
              std::chrono::milliseconds dateCheckInterval = defaultDateCheckInterval);

    QSystemTrayIcon& icon() const { return *icon_; }

private:
    void showToday();
    void bringWindowToFront();

    WindowState& state_;
    QWidget& window_;
    QSystemTrayIcon* icon_;
    QTimer midnight_;
    QTimer dateCheck_;
    std::optional<lunarcal::CivilDate> shownDate_;
};

// Puts today in the tray where the desktop has one; where it has none,
// nothing is made and nothing is said. Returns the tray or nullptr.
TodayTray* startTodayTray(WindowState& state, QWidget& window);
