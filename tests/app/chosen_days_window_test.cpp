// 择日 in the window: opened from a day's menu or with Ctrl+F, it lists the
// days the almanac suits for the activity chosen, and taking one (Enter, or a
// double-click) shows the same screen as a press on that day.

#include "data/chosen_days.h"
#include "panel/window_show.h"
#include "started_window.h"
#include "ui/chosen_days_dialog.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct ChosenDaysWindow : StartedWindow {
    WindowDriver user() const { return WindowDriver(*window); }

    ChosenDaysDialog* dialog() const { return window->findChild<ChosenDaysDialog*>(); }

    void openFromTheDayMenu(int day)
    {
        user().pressDay(2024, 2, day, Qt::RightButton);
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("日期菜单"));
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("择日…"))
                action->trigger();
        }
        menu->close();
        ASSERT_NE(dialog(), nullptr);
    }

    // The list opened and the activity clicked in it, as a user picks it.
    void chooseActivity(const QString& activity) const
    {
        QComboBox& list = *dialog()->activityList;
        list.showPopup();
        QAbstractItemView& view = *list.view();
        const QRect item = view.visualRect(list.model()->index(list.findText(activity), 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EQ(list.currentText(), activity);
    }

    QStringList listedDates() const
    {
        QStringList dates;
        for (int row = 0; row < dialog()->dayList->topLevelItemCount(); ++row)
            dates << dialog()->dayList->topLevelItem(row)->text(0);
        return dates;
    }
};

QStringList datesOf(const std::vector<ChosenDay>& days)
{
    QStringList dates;
    for (const ChosenDay& day : days)
        dates << QDate(day.date.year, day.date.month, day.date.day).toString(Qt::ISODate);
    return dates;
}


TEST(ChosenDaysInTheWindow, ListsTheSuitedDaysAndADoubleClickSelectsOne)
{
    ChosenDaysWindow w;
    w.openFromTheDayMenu(20);
    EXPECT_EQ(w.dialog()->fromBox->date(), QDate(2024, 2, 20)) << "from the day whose menu opened it";
    const QString wedding = QStringLiteral("结婚嫁娶");
    w.chooseActivity(wedding);
    const lunarcal::CivilDate from{2024, 2, 20};
    const lunarcal::CivilDate to{2024, 5, 19};
    EXPECT_EQ(w.dialog()->toBox->date(), QDate(2024, 5, 19)) << "90 days";
    const QStringList all = datesOf(daysSuitedFor(wedding.toStdString(), from, to, false));
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(w.listedDates(), all);

    QTest::mouseClick(w.dialog()->restDaysBox, Qt::LeftButton, {}, QPoint(6, 6));
    const QStringList restDays = datesOf(daysSuitedFor(wedding.toStdString(), from, to, true));
    EXPECT_EQ(w.listedDates(), restDays);
    ASSERT_FALSE(restDays.isEmpty());

    // The last day listed, in a later month, taken with the keyboard.
    QTreeWidget& list = *w.dialog()->dayList;
    QTreeWidgetItem* last = list.topLevelItem(list.topLevelItemCount() - 1);
    list.setFocus();
    list.setCurrentItem(last);
    QTest::keyClick(&list, Qt::Key_Return);
    const QDate chosen = QDate::fromString(last->text(0), Qt::ISODate);

    ChosenDaysWindow pressed;
    pressed.state.model.selectedMoment = makeDateTime(chosen.year(), chosen.month(), 1, 10, 30);
    showModel(pressed.state);
    pressed.user().pressDay(chosen.year(), chosen.month(), chosen.day());
    EXPECT_EQ(w.state.model.selectedMoment, pressed.state.model.selectedMoment);
    EXPECT_EQ(w.user().screenTexts(), pressed.user().screenTexts());
    EXPECT_TRUE(w.user().drawn() == pressed.user().drawn()) << "the painted months differ";
}

TEST(ChosenDaysInTheWindow, CtrlFOpensItAndABackwardRangeListsNothing)
{
    ChosenDaysWindow w;
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    QTest::keyClick(w.window->dateCanvas, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(w.dialog(), nullptr);
    EXPECT_EQ(w.dialog()->fromBox->date(), QDate(2024, 2, 10)) << "from the selected day";
    w.dialog()->toBox->setFocus();
    QTest::keyClick(w.dialog()->toBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.dialog()->toBox, QStringLiteral("2024-01-01"));
    EXPECT_EQ(w.dialog()->dayList->topLevelItemCount(), 0);
    EXPECT_EQ(w.dialog()->summaryLabel->text(), QStringLiteral("起始日期晚于结束日期。"));
}

} // namespace
