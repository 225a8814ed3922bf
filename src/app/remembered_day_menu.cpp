#include "app/remembered_day_menu.h"

#include "app/chosen_days_window.h"
#include "app/model_follower.h"
#include "app/remembered_days_watch.h"
#include "engine/date_time_parts.h"
#include "model/model_update.h"
#include "panel/window_inputs.h"
#include "remembered/day_folder.h"
#include "remembered/day_occurrence.h"
#include "remembered/day_rule_text.h"
#include "ui/main_window.h"
#include "ui/remembered_day_dialog.h"
#include "ui/remembered_days_dialog.h"
#include "ui/retained_canvas.h"
#include "ui/window_state.h"
#include "view/month_grid.h"

#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <ctime>

namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

// A menu entry shows the name itself, an ampersand included.
QString entryText(const std::string& name, const QString& after = {})
{
    return qText(name).replace(u'&', QStringLiteral("&&")) + after;
}

// The stored days that fall on the selected day, in the folder's order.
std::vector<StoredDay> daysOnSelectedDay(const WindowState& state)
{
    const std::vector<RememberedDay> days = daysOf(state.model.rememberedDays);
    const DateTimeParts selected = partsOf(state.model.selectedMoment);
    const lunarcal::CivilDay day = lunarcal::civilDayOf({selected.year, selected.month, selected.day});
    std::vector<StoredDay> on;
    for (const Occurrence& occurrence : occurrencesBetween(days, day, day))
        on.push_back(state.model.rememberedDays[occurrence.dayIndex]);
    return on;
}

std::int32_t keptYear(std::int32_t year)
{
    return std::clamp(year, firstRememberedYear, lastRememberedYear);
}

// The selected day as each calendar names it, kept from its own year on.
DayDialogStart startOnSelectedDay(const WindowState& state)
{
    const EntryDate lunar = entryDateOf(state.model.selectedMoment, InputMode::Lunar);
    const DateTimeParts gregorian = partsOf(state.model.selectedMoment);
    DayDialogStart start;
    start.lunar = {DayCalendar::lunar, lunar.month, lunar.day, lunar.isLeap, keptYear(lunar.year)};
    start.gregorian = {DayCalendar::gregorian, gregorian.month, gregorian.day, false, keptYear(gregorian.year)};
    return start;
}

// What went wrong, in the window's language; the path and the system's
// reason as the system gives them.
QString problemText(const StoreProblem& problem)
{
    const QString path = QString::fromStdString(problem.path.string());
    const QString reason = qText(problem.systemReason);
    switch (problem.failure) {
    case StoreFailure::folderNotMade:
        return QStringLiteral("文件夹“%1”无法建立：%2").arg(path, reason);
    case StoreFailure::notWritten:
        return QStringLiteral("文件“%1”无法写入：%2").arg(path, reason);
    case StoreFailure::noDateInFirstYear:
        return QStringLiteral("这个日子在起始年份里没有日期");
    case StoreFailure::noLongerReadable:
        return QStringLiteral("文件“%1”已被其他程序改动，不再是纪念日文件").arg(path);
    case StoreFailure::notRemoved:
        return QStringLiteral("文件“%1”无法删除：%2").arg(path, reason);
    }
    return {};
}

// A write that failed is named for the user; one that was made shows at once.
std::optional<QString> afterWrite(WindowState& state, const StoreOutcome& problem)
{
    if (problem)
        return QStringLiteral("未能保存：%1").arg(problemText(*problem));
    reloadRememberedDays(state);
    return std::nullopt;
}

void openDialog(WindowState& state, const QString& title, const DayDialogStart& start, DaySave save)
{
    auto* dialog = new RememberedDayDialog(title, start, std::move(save), state.mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void openAddDialog(WindowState& state)
{
    openDialog(state, QStringLiteral("记住这一天"), startOnSelectedDay(state),
               [&state](const std::string& name, const DayRule& rule) -> std::optional<QString> {
                   const std::optional<std::filesystem::path> folder = rememberedDaysFolder();
                   if (!folder)
                       return QStringLiteral("未能保存：找不到用户的数据文件夹（HOME 与 XDG_DATA_HOME 都未设置）。");
                   return afterWrite(state, addDay(*folder, {newDayUid(), name, rule}, std::time(nullptr)));
               });
}

void openChangeDialog(WindowState& state, const StoredDay& stored)
{
    DayDialogStart start = startOnSelectedDay(state);
    start.name = stored.day.name;
    start.chosen = stored.day.rule.calendar;
    (start.chosen == DayCalendar::lunar ? start.lunar : start.gregorian) = stored.day.rule;
    openDialog(state, QStringLiteral("修改纪念日"), start,
               [&state, stored](const std::string& name, const DayRule& rule) {
                   return afterWrite(state, changeDay(stored, {stored.day.uid, name, rule}, std::time(nullptr)));
               });
}

void openMessage(WindowState& state, QMessageBox::Icon icon, const QString& title, const QString& text,
                 QMessageBox::StandardButtons buttons)
{
    auto* box = new QMessageBox(icon, title, text, buttons, state.mainWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void removeStoredDay(WindowState& state, const StoredDay& stored)
{
    const StoreOutcome problem = removeDay(stored);
    if (problem)
        openMessage(state, QMessageBox::Warning, QStringLiteral("删除纪念日"),
                    QStringLiteral("未能删除“%1”：%2").arg(qText(stored.day.name), problemText(*problem)),
                    QMessageBox::Ok);
    else
        reloadRememberedDays(state);
}

void confirmRemoval(WindowState& state, const StoredDay& stored)
{
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("删除纪念日"),
                                QStringLiteral("删除“%1”（%2）吗？")
                                    .arg(qText(stored.day.name), qText(ruleText(stored.day.rule))),
                                QMessageBox::Yes | QMessageBox::No, state.mainWindow);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, state.mainWindow, [&state, stored](int answer) {
        if (answer == QMessageBox::Yes)
            removeStoredDay(state, stored);
    });
    box->open();
}

void openDayMenu(WindowState& state, QPoint globalPosition)
{
    const std::vector<StoredDay> days = daysOnSelectedDay(state);
    auto* menu = new QMenu(state.mainWindow);
    menu->setObjectName(QStringLiteral("日期菜单"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("记住这一天…"), menu, [&state] { openAddDialog(state); });
    menu->addAction(QStringLiteral("择日…"), menu, [&state] { openChosenDaysDialog(state); });
    menu->addAction(QStringLiteral("所有纪念日…"), menu, [&state] { openRememberedDaysList(state); });
    if (days.size() == 1) {
        const StoredDay& day = days.front();
        menu->addAction(QStringLiteral("修改…"), menu, [&state, day] { openChangeDialog(state, day); });
        menu->addAction(QStringLiteral("删除"), menu, [&state, day] { confirmRemoval(state, day); });
    } else if (days.size() > 1) {
        QMenu* change = menu->addMenu(QStringLiteral("修改"));
        QMenu* remove = menu->addMenu(QStringLiteral("删除"));
        for (const StoredDay& day : days) {
            change->addAction(entryText(day.day.name, QStringLiteral("…")), menu,
                              [&state, day] { openChangeDialog(state, day); });
            remove->addAction(entryText(day.day.name), menu, [&state, day] { confirmRemoval(state, day); });
        }
    }
    menu->popup(globalPosition);
}

} // namespace

void onDateCanvasRightPress(WindowState& state, QPoint point)
{
    if (onDateCanvasPress(state, point))
        openDayMenu(state, state.mainWindow->dateCanvas->mapToGlobal(point));
}

void onDateCanvasMenuKey(WindowState& state)
{
    const RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    const DateTimeParts selected = partsOf(state.model.selectedMoment);
    openDayMenu(state, canvas.mapToGlobal(dayCellMiddle(canvas, selected.year, selected.month, selected.day)));
}

void openRememberedDaysList(WindowState& state)
{
    if (auto* open = state.mainWindow->findChild<QDialog*>(QStringLiteral("纪念日对话框"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new RememberedDaysDialog([&state](const StoredDay& day) { openChangeDialog(state, day); },
                                            [&state](const StoredDay& day) { confirmRemoval(state, day); },
                                            state.mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    followModel(state, dialog);
    dialog->show();
}
