#include "model/model_update.h"

#include "engine/date_time_parts.h"

#include <gtest/gtest.h>

namespace {

// The window as it opens at `moment`, in `mode`.
WindowModel modelAt(DateTime moment, InputMode mode = InputMode::Gregorian)
{
    return update(update(WindowModel{}, WindowOpened{moment, {}, {}}), InputModeChosen{mode});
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
    for (const DateTime moment : {makeDateTime(2024, 1, 31, 9, 5), makeDateTime(2024, 3, 31, 23, 59)}) {
        const WindowModel model = modelAt(moment);
        EXPECT_EQ(update(model, WheelTurned{1}), update(model, KeyPressed{MonthKey::PageUp}));
        EXPECT_EQ(update(model, WheelTurned{-1}), update(model, KeyPressed{MonthKey::PageDown}));
    }
    EXPECT_EQ(momentAfter(modelAt(makeDateTime(2024, 1, 31, 9, 5)), WheelTurned{-1}),
              makeDateTime(2024, 2, 29, 9, 5));
}

TEST(ModelUpdate, KeysAndPressesKeepTheTimeOfDay)
{
    const WindowModel model = modelAt(makeDateTime(2024, 2, 10, 10, 30));
    EXPECT_EQ(momentAfter(model, KeyPressed{MonthKey::Right}), makeDateTime(2024, 2, 11, 10, 30));
    const WindowModel away = update(model, DayPressed{2024, 2, 20});
    EXPECT_EQ(momentAfter(update(away, BoxTyped{EntryField::Hour, 7}), KeyPressed{MonthKey::Home}),
              makeDateTime(2024, 2, 10, 7, 30))
        << "Home goes to today, at the selected time of day";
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

// The tick is the user's: a year or month typed on the way keeps it, and the
// day lands on the leap month wherever the boxes name a month that has one.
TEST(ModelUpdate, ATypedYearOrMonthKeepsTheLeapTick)
{
    // 闰二月初六 of 2023 is 2023-03-27; 2025 has no 闰二月 but a 闰六月, whose
    // 初六 is 2025-07-30; 2024 has no leap month at all.
    const WindowModel leap = update(modelAt(makeDateTime(2023, 2, 25, 8, 0), InputMode::Lunar), LeapTickSet{true});
    ASSERT_EQ(leap.selectedMoment, makeDateTime(2023, 3, 27, 8, 0));

    const WindowModel year2025 = update(leap, BoxTyped{EntryField::Year, 2025});
    EXPECT_EQ(entryDateOf(year2025.selectedMoment, InputMode::Lunar), (EntryDate{2025, 2, 6, false}))
        << "the regular month where the year has no such leap month";
    const WindowModel june = update(year2025, BoxTyped{EntryField::Month, 6});
    EXPECT_EQ(june.selectedMoment, makeDateTime(2025, 7, 30, 8, 0));
    EXPECT_EQ(entryDateOf(june.selectedMoment, InputMode::Lunar), (EntryDate{2025, 6, 6, true}));

    const WindowModel year2024 = update(update(leap, BoxTyped{EntryField::Year, 2024}), BoxTyped{EntryField::Day, 8});
    EXPECT_EQ(entryDateOf(year2024.selectedMoment, InputMode::Lunar), (EntryDate{2024, 2, 8, false}));

    // Any other way to a day takes that day's own flag.
    const WindowModel pressed = update(year2025, DayPressed{2025, 7, 30});
    EXPECT_TRUE(pressed.leapTicked);
    EXPECT_FALSE(update(pressed, KeyPressed{MonthKey::PageUp}).leapTicked);
}

// A new date moves the selection with today when today was selected, and
// only today otherwise; a clock set back moves them back alike.
TEST(ModelUpdate, ANewDateMovesTheSelectionOnlyWhenTodayWasSelected)
{
    const WindowModel opened = modelAt(makeDateTime(2026, 2, 16, 23, 59));
    const WindowModel midnight = update(opened, DateChanged{makeDateTime(2026, 2, 17, 0, 0, 2)});
    EXPECT_EQ(midnight.today, makeDateTime(2026, 2, 17, 0, 0));
    EXPECT_EQ(midnight.selectedMoment, makeDateTime(2026, 2, 17, 0, 0));
    EXPECT_EQ(midnight, modelAt(makeDateTime(2026, 2, 17, 0, 0)))
        << "the same as a window opened on the new day";
    const WindowModel back = update(midnight, DateChanged{makeDateTime(2026, 2, 16, 12, 0)});
    EXPECT_EQ(back.selectedMoment, makeDateTime(2026, 2, 16, 12, 0));

    const WindowModel chosen = update(opened, DayPressed{2026, 2, 3});
    const WindowModel later = update(chosen, DateChanged{makeDateTime(2026, 2, 17, 0, 0)});
    EXPECT_EQ(later.selectedMoment, chosen.selectedMoment) << "a day the user chose stays";
    EXPECT_EQ(later.today, makeDateTime(2026, 2, 17, 0, 0));

    EXPECT_EQ(update(opened, DateChanged{makeDateTime(2026, 2, 16, 23, 59, 30)}), opened)
        << "the same date changes nothing";
}

// The text panel holds the about text until the day's advice is asked for,
// and a picture's text until a new day or option brings the advice again.
TEST(ModelUpdate, TheTextPanelFollowsTheAdviceOptions)
{
    const DateTime now = makeDateTime(2024, 2, 10, 10, 30);
    const WindowModel plain = update(WindowModel{}, WindowOpened{now, {}, {"notice"}});
    EXPECT_EQ(plain.textPanel, TextPanelContent::About);
    EXPECT_EQ(update(plain, DayPressed{2024, 2, 11}).textPanel, TextPanelContent::About);

    const WindowModel officer = update(WindowModel{}, WindowOpened{now, {false, true, false}, {}});
    EXPECT_EQ(officer.textPanel, TextPanelContent::Advice) << "the first screen shows today's advice";

    const WindowModel logo = update(update(plain, OptionSet{DisplayOption::Mansion, true}), LogoPressed{now});
    EXPECT_EQ(logo.textPanel, TextPanelContent::TitleAndMoment);
    EXPECT_TRUE(logo.notices.empty()) << "a picture's text replaces the whole panel";
    EXPECT_EQ(update(logo, BoxTyped{EntryField::Hour, 3}).textPanel, TextPanelContent::TitleAndMoment);
    EXPECT_EQ(update(logo, KeyPressed{MonthKey::Right}).textPanel, TextPanelContent::Advice);
}

TEST(ModelUpdate, TheSolarTermBoxLooksUpATermUntilAnotherDayIsChosen)
{
    const WindowModel model = modelAt(makeDateTime(2024, 2, 10, 10, 30));
    const WindowModel typed = update(model, SolarTermTyped{30});
    EXPECT_EQ(typed.solarTermNumber, 24);
    EXPECT_EQ(update(typed, OptionSet{DisplayOption::Officer, true}).solarTermNumber, 24);
    EXPECT_EQ(update(typed, KeyPressed{MonthKey::Right}).solarTermNumber, 0);
}

} // namespace
