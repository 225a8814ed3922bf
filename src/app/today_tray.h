#pragma once

#include "model/window_model.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

struct WindowState;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// Today in the desktop's system tray: an icon showing the day of the month,
// a tooltip with the texts of `varnadel-cli today --json` (the date, the
// lunar date, the day's festivals and term) and the remembered days of
// today and tomorrow, a click that brings the window to the front, and a
// menu (显示万年历, 退出). It shows the model's today and remembered days, so
// it turns at midnight with the window, by the program's one clock.
//
// A tray may start after the program (the program is started at login, the
// desktop's panel later) or start anew: every `trayCheckInterval` the tray
// is looked for, and when one has appeared a new icon is put into it. (Qt
// settles at an icon's making whether it speaks to a status-notifier host or
// docks into an X tray, so an icon made before any tray was there could not
// reach one that comes later.)
class TodayTray : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultTrayCheckInterval{2'000};

    // Owned by `window`, it goes with it; the icon is shown once a tray is there.
    explicit TodayTray(QWidget& window, std::chrono::milliseconds trayCheckInterval = defaultTrayCheckInterval);
    ~TodayTray() override;

    // Shows the model's today and its remembered days of today and tomorrow.
    void follow(const WindowModel& model);

    QSystemTrayIcon& icon() const { return *icon_; }
    QMenu& menu() const { return *menu_; }

private:
    void makeIcon();
    void followTheTray();
    void showToday();
    void bringWindowToFront();

    QWidget& window_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    bool trayThere_ = false;
    QTimer trayCheck_;
    // What the icon shows: the model's today and remembered days.
    DateTime today_ = 0;
    std::vector<StoredDay> days_;
    std::optional<std::int32_t> shownDay_;
};

// Puts the state's today in the tray and keeps it there as the model
// changes: now where the desktop has one, or as soon as one appears; until
// then nothing is shown and nothing is said.
TodayTray* startTodayTray(WindowState& state, QWidget& window);
