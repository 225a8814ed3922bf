// Every way to a day shows the same screen as a press on that day: the
// painted month, the panel, the boxes and the advice.

#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/press_label.h"
#include "ui/window_state.h"
#include "started_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The program's window as it starts, with every display option on, so that
// the advice shows too.
struct OptionsOnWindow : StartedWindow {
    OptionsOnWindow()
    {
        for (QWidget* caption : {window->stemBranchCaption, window->dayOfficerCaption, window->mansionCaption})
            user().press(caption);
    }

    WindowDriver user() const { return WindowDriver(*window); }
};

using Path = std::function<void(OptionsOnWindow&)>;

struct PathCase {
    const char* name;
    Path path;
    // The day the path ends on, and the input mode of the press it is compared with.
    int year;
    int month;
    int day;
    bool lunar;
};

void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name;
}

// The reference: the month shown, then the day pressed.
void pressDirectly(OptionsOnWindow& w, const PathCase& c)
{
    if (c.lunar)
        w.user().press(w.window->lunarCaption);
    w.state.model.selectedMoment = makeDateTime(c.year, c.month, 1, 10, 30);
    showModel(w.state);
    w.user().pressDay(c.year, c.month, c.day);
}

class OneDateTest : public ::testing::TestWithParam<PathCase> { };

TEST_P(OneDateTest, ShowsTheScreenOfADirectPress)
{
    const PathCase& c = GetParam();
    OptionsOnWindow byPath;
    c.path(byPath);
    OptionsOnWindow byPress;
    pressDirectly(byPress, c);

    ASSERT_EQ(byPress.state.model.selectedMoment, makeDateTime(c.year, c.month, c.day, 10, 30));
    EXPECT_EQ(byPath.state.model.selectedMoment, byPress.state.model.selectedMoment);
    EXPECT_EQ(byPath.user().screenTexts(), byPress.user().screenTexts());
    EXPECT_TRUE(byPath.user().drawn() == byPress.user().drawn()) << "the painted months differ";
}

void typeDay(OptionsOnWindow& w, const char* day)
{
    w.user().typeInto(w.window->dayBox, QString::fromLatin1(day));
    w.user().leave(w.window->dayBox);
}

const PathCase paths[] = {
    {"TypedDayAfterAPress",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 26);
         typeDay(w, "21");
     },
     2024, 2, 21, false},
    {"TypedMonth",
     [](OptionsOnWindow& w) {
         w.user().typeInto(w.window->monthBox, QStringLiteral("10"));
         typeDay(w, "17");
         w.user().typeInto(w.window->monthBox, QStringLiteral("3"));
         w.user().leave(w.window->monthBox);
     },
     2024, 3, 17, false},
    {"TypedYear",
     [](OptionsOnWindow& w) {
         w.user().typeInto(w.window->yearBox, QStringLiteral("2026"));
         w.user().typeInto(w.window->monthBox, QStringLiteral("10"));
         typeDay(w, "15");
     },
     2026, 10, 15, false},
    {"RightClickWithItsMenuClosed",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 26);
         w.user().pressDay(2024, 2, 21, Qt::RightButton);
         QWidget* menu = QApplication::activePopupWidget();
         ASSERT_NE(menu, nullptr) << "no menu opened";
         QTest::keyClick(menu, Qt::Key_Escape);
     },
     2024, 2, 21, false},
    {"KeyRight",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 14);
         w.user().pressKey(Qt::Key_Right);
     },
     2024, 2, 15, false},
    {"KeyLeftIntoTheMonthBefore",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 1);
         w.user().pressKey(Qt::Key_Left);
     },
     2024, 1, 31, false},
    {"KeyUp",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 28);
         w.user().pressKey(Qt::Key_Up);
     },
     2024, 2, 21, false},
    {"KeyDown",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 14);
         w.user().pressKey(Qt::Key_Down);
     },
     2024, 2, 21, false},
    {"KeyPageDown",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 29);
         w.user().pressKey(Qt::Key_PageDown);
     },
     2024, 3, 29, false},
    {"KeyPageUp",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 21);
         w.user().pressKey(Qt::Key_PageUp);
     },
     2024, 1, 21, false},
    {"KeyHome",
     [](OptionsOnWindow& w) {
         w.user().typeInto(w.window->yearBox, QStringLiteral("2030"));
         w.user().pressKey(Qt::Key_Home);
     },
     2024, 2, 10, false},
    {"WheelAwayGoesBackAMonth",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 21);
         w.user().turnWheel(1);
     },
     2024, 1, 21, false},
    {"WheelTowardGoesOnAMonth",
     [](OptionsOnWindow& w) {
         w.user().pressDay(2024, 2, 21);
         w.user().turnWheel(-1);
     },
     2024, 3, 21, false},
    {"ModeSwitchAfterALunarDay",
     [](OptionsOnWindow& w) {
         w.user().press(w.window->lunarRadio);
         typeDay(w, "12");
         w.user().press(w.window->gregorianRadio);
     },
     2024, 2, 21, false},
    {"LunarDayTyped",
     [](OptionsOnWindow& w) {
         w.user().press(w.window->lunarCaption);
         typeDay(w, "12");
     },
     2024, 2, 21, true},
    // 2023 has a leap second month: 闰二月初六 is 2023-03-27.
    {"LeapTick",
     [](OptionsOnWindow& w) {
         w.user().press(w.window->lunarCaption);
         w.user().typeInto(w.window->yearBox, QStringLiteral("2023"));
         w.user().typeInto(w.window->monthBox, QStringLiteral("2"));
         typeDay(w, "6");
         w.user().press(w.window->leapMonthBox);
     },
     2023, 3, 27, true},
    {"LeapCaption",
     [](OptionsOnWindow& w) {
         w.user().press(w.window->lunarCaption);
         w.user().typeInto(w.window->yearBox, QStringLiteral("2023"));
         w.user().typeInto(w.window->monthBox, QStringLiteral("2"));
         typeDay(w, "6");
         w.user().press(w.window->leapMonthCaption);
     },
     2023, 3, 27, true},
    // 2024 has no leap month: the tick clears and the day stays.
    {"LeapTickWithoutALeapMonth",
     [](OptionsOnWindow& w) {
         w.user().press(w.window->lunarCaption);
         typeDay(w, "12");
         w.user().press(w.window->leapMonthBox);
     },
     2024, 2, 21, true},
};

INSTANTIATE_TEST_SUITE_P(Paths, OneDateTest, ::testing::ValuesIn(paths),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
