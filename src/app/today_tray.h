#pragma once

#include "lunarcal/civil_day.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

struct WindowState;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// Today in the desktop's system tray: an icon showing the day of the month,
// a tooltip with the texts of `varnadel-cli today --json` (the date, the
// lunar date, the day's festivals and term) and the remembered days of
// today and tomorrow, a click that brings the window to the front, and a
// menu (显示万年历, 退出). It follows the state's clock past midnight, and past
// a sleep of the machine or a clock set by hand, which no timer sees: the
// date is checked again every `dateCheckInterval`
// too.
//
// A tray may start after the program (the program is started at login, the
// desktop's panel later) or start anew: every `trayCheckInterval` the tray
// is looked for, and when one has appeared a new icon is put into it. (Qt
// settles at an icon's making whether it speaks to a status-notifier host or
// docks into an X tray, so an icon made before any tray was there could not
// reach one that comes later.)
class TodayTray : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultDateCheckInterval{60'000};
    static constexpr std::chrono::milliseconds defaultTrayCheckInterval{2'000};

    // Owned by `window`, it goes with it; the icon is shown once a tray is there.
    TodayTray(WindowState& state, QWidget& window,
              std::chrono::milliseconds dateCheckInterval = defaultDateCheckInterval,
              std::chrono::milliseconds trayCheckInterval = defaultTrayCheckInterval);
    ~TodayTray() override;

    QSystemTrayIcon& icon() const { return *icon_; }
    QMenu& menu() const { return *menu_; }

private:
    void makeIcon();
    void followTheTray();
    void showToday();
    void bringWindowToFront();

    WindowState& state_;
    QWidget& window_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    bool trayThere_ = false;
    QTimer midnight_;
    QTimer dateCheck_;
    QTimer trayCheck_;
    std::optional<lunarcal::CivilDate> shownDate_;
};

// Puts today in the tray, now where the desktop has one, or as soon as one
// appears; until then nothing is shown and nothing is said.
TodayTray* startTodayTray(WindowState& state, QWidget& window);
