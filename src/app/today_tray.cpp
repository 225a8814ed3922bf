#include "app/today_tray.h"

#include "app/model_follower.h"
#include "data/day_facts.h"
#include "data/day_texts.h"
#include "engine/date_time_parts.h"
#include "app/remembered_day_menu.h"
#include "remembered/day_reminders.h"
#include "ui/day_number_icon.h"
#include "ui/window_state.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

// The day's texts, then the remembered days of today and tomorrow.
QString tooltipOf(const lunarcal::CivilDate& today, const std::vector<RememberedDay>& days)
{
    std::string text = dayTooltip(today, dayFactsOf(today));
    const std::string remembered = todayAndTomorrowLines(days, lunarcal::civilDayOf(today));
    if (!remembered.empty())
        text += "\n" + remembered;
    return QString::fromStdString(text);
}

} // namespace

TodayTray::TodayTray(QWidget& window, std::chrono::milliseconds trayCheckInterval)
    : QObject(&window)
    , window_(window)
    , menu_(std::make_unique<QMenu>())
{
    menu_->setObjectName(QStringLiteral("todayTrayMenu"));
    connect(menu_->addAction(QStringLiteral("显示万年历")), &QAction::triggered, this,
            &TodayTray::bringWindowToFront);
    connect(menu_->addAction(QStringLiteral("退出")), &QAction::triggered, &window_, &QWidget::close);
    trayCheck_.setInterval(trayCheckInterval);
    connect(&trayCheck_, &QTimer::timeout, this, &TodayTray::followTheTray);
    trayCheck_.start();
    makeIcon();
    trayThere_ = QSystemTrayIcon::isSystemTrayAvailable();
    if (trayThere_) {
        icon_->show();
    }
}

TodayTray::~TodayTray() = default;

void TodayTray::makeIcon()
{
    delete icon_;
    icon_ = new QSystemTrayIcon(this);
    icon_->setObjectName(QStringLiteral("todayTrayIcon"));
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            bringWindowToFront();
        }
    });
    shownDay_.reset();
    showToday();
}

void TodayTray::follow(const WindowModel& model)
{
    if (model.today == today_ && model.rememberedDays == days_)
        return;
    today_ = model.today;
    days_ = model.rememberedDays;
    showToday();
}

// A tray that has appeared gets an icon made for it.
void TodayTray::followTheTray()
{
    const bool there = QSystemTrayIcon::isSystemTrayAvailable();
    if (there && !trayThere_) {
        makeIcon();
        icon_->show();
    }
    trayThere_ = there;
}

// Redraws the icon when the date has changed and the tooltip when its texts
// have.
void TodayTray::showToday()
{
    const DateTimeParts now = partsOf(today_);
    const lunarcal::CivilDate today{now.year, now.month, now.day};
    if (shownDay_ != dayNumberOf(today_)) {
        shownDay_ = dayNumberOf(today_);
        icon_->setIcon(dayNumberIcon(today.day));
    }
    const QString tooltip = tooltipOf(today, daysOf(days_));
    if (icon_->toolTip() != tooltip)
        icon_->setToolTip(tooltip);
}

void TodayTray::bringWindowToFront()
{
    if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.show();
    window_.raise();
    window_.activateWindow();
}

TodayTray* startTodayTray(WindowState& state, QWidget& window)
{
    auto* tray = new TodayTray(window);
    QMenu& menu = tray->menu();
    auto* list = new QAction(QStringLiteral("所有纪念日…"), &menu);
    QObject::connect(list, &QAction::triggered, tray, [&state] { openRememberedDaysList(state); });
    menu.insertAction(menu.actions().constLast(), list);
    return followModel(state, tray);
}
