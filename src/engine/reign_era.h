#pragma once

// A reign era as resources/issued-calendar/reign-eras.tsv lists it (its README
// explains the columns); the table itself is tables/reign_eras.h.

#include <cstdint>
#include <string_view>

#include "lunarcal/civil_day.h"

enum class EraKind {
    reign,       // an era of the Ming or Qing court, whose calendar is the issued one
    concurrent,  // an era that ran beside another
    republic,
};

// How an era counts its months and days.
enum class EraReckoning {
    lunar,      // 农历: the lunar months as issued
    gregorian,  // 公历: 民国 and 洪宪
    taiping,    // 天历: 太平天国's solar calendar, from its second year
};

// A date in an era's own reckoning.
struct EraDate {
    std::int32_t year = 0;  // 1 is 元年
    std::int32_t month = 0;
    bool isLeap = false;
    std::int32_t day = 0;

    friend bool operator==(const EraDate&, const EraDate&) = default;
};

struct ReignEra {
    std::string_view dynasty;  // empty when none
    std::string_view era;
    std::string_view ruler;  // empty when none
    EraKind kind;
    lunarcal::CivilDate firstDay;
    lunarcal::CivilDate lastDay;
    // The Gregorian year in which the era's 元年 begins.
    std::int32_t firstYear;
    EraDate firstDate;
    EraDate lastDate;
    EraReckoning reckoning;
};
