#pragma once

struct WindowState;

// The steps of the detail refresh that read the entry boxes and
// selectedMoment and leave their results in the state's detail fields.

// Converts selectedMoment into convertedLunar. Only when the conversion
// succeeds are leapPrefix ("闰" or empty) and the leap-month box's tick set
// to its leap flag; otherwise both keep what they had.
void updateLeapMonthState(WindowState& state);

// selectedMoment becomes the Gregorian day of the lunar date typed in the
// year, month and day boxes (leap as the leap-month box is ticked), at the
// typed hour and minute.
void lunarEntryToMoment(WindowState& state);

// doubleHourText becomes the double hour of selectedMoment's hour.
void doubleHourName(WindowState& state);

// Rewrites lunarYearText, four ASCII digits, in the almanac's numerals.
void yearInChineseNumerals(WindowState& state);

// monthNameText and dayNameText become the names of namingMonth and
// namingDay, the day named as the month cells name it.
void lunarMonthDayNames(WindowState& state);
