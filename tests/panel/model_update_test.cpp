#include "panel/model_update.h"

#include "engine/date_time_parts.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace {

WindowModel modelAt(DateTime moment, InputMode mode = InputMode::Gregorian)
{
    WindowModel model;
    model.selectedMoment = moment;
    model.inputMode = mode;
    return model;
}

DateTime momentAfter(const WindowModel& model, const WindowEvent& event)
{
    return update(model, event).selectedMoment;
}

TEST(ModelUpdate, ATypedBoxChangesItsFieldAndLimitsTheDayToTheMonth)
{
    const WindowModel january31 = modelAt(makeDateTime(2001, 1, 31, 12, 0));
    EXPECT_EQ(momentAfter(january31, BoxTyped{EntryField::Month, 2}), makeDateTime(2001, 2, 28, 12, 0));
    EXPECT_EQ(momentAfter(january31, BoxTyped{EntryField::Year, 2000}), makeDateTime(2000, 1, 31, 12, 0));
    EXPECT_EQ(momentAfter(january31, BoxTyped{EntryField::Day, 35}), makeDateTime(2001, 1, 31, 12, 0));
    EXPECT_EQ(momentAfter(january31, BoxTyped{EntryField::Hour, 24}), makeDateTime(2001, 1, 31, 23, 0));
    EXPECT_EQ(momentAfter(january31, BoxTyped{EntryField::Minute, 7.9}), makeDateTime(2001, 1, 31, 12, 7));
}

TEST(ModelUpdate, AYearBeingTypedOutsideTheCalendarChangesNothing)
{
    const WindowModel model = modelAt(makeDateTime(2024, 2, 10, 10, 30));
    for (const double year : {0.0, 2.0, 99.0, 10000.0})
        EXPECT_EQ(update(model, BoxTyped{EntryField::Year, year}), model) << year;
    EXPECT_EQ(momentAfter(model, BoxTyped{EntryField::Year, 100}), makeDateTime(100, 2, 10, 10, 30));
}

TEST(ModelUpdate, InLunarInputTheBoxesAreALunarDate)
{
    // Lunar 2024-1-12 is 2024-02-21; the first month of 2024 has 29 days.
    const WindowModel model = modelAt(makeDateTime(2024, 2, 10, 10, 30), InputMode::Lunar);
    EXPECT_EQ(momentAfter(model, BoxTyped{EntryField::Day, 12}), makeDateTime(2024, 2, 21, 10, 30));
    EXPECT_EQ(momentAfter(model, BoxTyped{EntryField::Day, 30}), makeDateTime(2024, 3, 9, 10, 30));
}

TEST(ModelUpdate, TheLeapTickRecomputesAtOnceAndClearsWithoutALeapMonth)
{
    // 二月初六 of 2023 is 2023-02-25, 闰二月初六 2023-03-27; 2024 has no leap month.
    const WindowModel second = modelAt(makeDateTime(2023, 2, 25, 8, 0), InputMode::Lunar);
    const WindowModel leap = update(second, LeapTickSet{true});
    EXPECT_EQ(leap.selectedMoment, makeDateTime(2023, 3, 27, 8, 0));
    EXPECT_TRUE(entryDateOf(leap.selectedMoment, InputMode::Lunar).isLeap);
    EXPECT_EQ(update(leap, LeapTickSet{false}).selectedMoment, second.selectedMoment);

    const WindowModel noLeap = modelAt(makeDateTime(2024, 2, 21, 8, 0), InputMode::Lunar);
    EXPECT_EQ(update(noLeap, LeapTickSet{true}), noLeap);
    EXPECT_FALSE(entryDateOf(noLeap.selectedMoment, InputMode::Lunar).isLeap);

    const WindowModel gregorian = modelAt(makeDateTime(2023, 2, 25, 8, 0));
    EXPECT_EQ(update(gregorian, LeapTickSet{true}), gregorian) << "in Gregorian input the tick is only shown";
}

TEST(ModelUpdate, TheWheelStepsAMonthAsThePageKeysDo)
{
    const DateTime today = makeDateTime(2024, 2, 10);
    for (const DateTime moment : {makeDateTime(2024, 1, 31, 9, 5), makeDateTime(2024, 3, 31, 23, 59)}) {
        const WindowModel model = modelAt(moment);
        EXPECT_EQ(update(model, WheelTurned{1}), update(model, KeyPressed{Qt::Key_PageUp, today}));
        EXPECT_EQ(update(model, WheelTurned{-1}), update(model, KeyPressed{Qt::Key_PageDown, today}));
    }
    EXPECT_EQ(momentAfter(modelAt(makeDateTime(2024, 1, 31, 9, 5)), WheelTurned{-1}),
              makeDateTime(2024, 2, 29, 9, 5));
}

TEST(ModelUpdate, KeysAndPressesKeepTheTimeOfDay)
{
    const WindowModel model = modelAt(makeDateTime(2024, 2, 10, 10, 30));
    EXPECT_EQ(momentAfter(model, KeyPressed{Qt::Key_Right, 0}), makeDateTime(2024, 2, 11, 10, 30));
    EXPECT_EQ(momentAfter(model, KeyPressed{Qt::Key_Home, makeDateTime(2026, 5, 1, 7, 0)}),
              makeDateTime(2026, 5, 1, 10, 30));
    EXPECT_EQ(update(model, KeyPressed{Qt::Key_Escape, 0}), model);
    EXPECT_EQ(momentAfter(model, DayPressed{2024, 2, 29}), makeDateTime(2024, 2, 29, 10, 30));
    EXPECT_EQ(update(model, DayPressed{2024, 2, 30}), model) << "no such day";
}

TEST(ModelUpdate, TheModeAndTheOptionsChangeOnlyThemselves)
{
    const WindowModel model = modelAt(makeDateTime(2009, 7, 1, 12, 0));
    const WindowModel lunar = update(model, InputModeChosen{InputMode::Lunar});
    EXPECT_EQ(lunar.selectedMoment, model.selectedMoment);
    // 2009-07-01 is the 9th of the leap fifth month.
    EXPECT_EQ(entryDateOf(lunar.selectedMoment, lunar.inputMode), (EntryDate{2009, 5, 9, true}));

    const WindowModel officer = update(model, OptionSet{DisplayOption::Officer, true});
    EXPECT_EQ(officer.options, (DisplayOptions{false, true, false}));
    EXPECT_EQ(officer.selectedMoment, model.selectedMoment);
    EXPECT_EQ(update(model, SheetSizeChosen{6}).sheetMonths, 6);
}

} // namespace
