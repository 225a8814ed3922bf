#pragma once

// Lunar months computed outside the program, for checking where remembered
// days fall: the independent list of tests/data for 1881..2060 and, after
// it, ICU's Chinese calendar (its own astronomy) for 2061..2099.

#include "lunarcal/civil_day.h"
#include "remembered/remembered_day.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

struct MonthKey {
    std::int32_t lunarYear = 0;
    std::int32_t number = 0;
    bool isLeap = false;

    friend auto operator<=>(const MonthKey&, const MonthKey&) = default;
};

struct IndependentMonth {
    lunarcal::CivilDay firstDay = 0;
    std::int32_t length = 0;

    friend bool operator==(const IndependentMonth&, const IndependentMonth&) = default;
};

using MonthList = std::map<MonthKey, IndependentMonth>;

// Every month of lunar years 1881..2060 from tests/data.
MonthList referenceMonths();

// Every month of lunar years `firstYear`..`lastYear` by ICU's Chinese
// calendar, read day by day at noon UTC+8.
MonthList icuMonths(std::int32_t firstYear, std::int32_t lastYear);

// The day `rule` falls on in lunar year `year` by the rule's own words
// (day 30 of a short month is its 29th; a leap month a year lacks is the
// regular month of its number), from `months`; nothing when they lack it.
std::optional<lunarcal::CivilDay> independentOccurrence(const MonthList& months, const DayRule& rule,
                                                        std::int32_t year);
