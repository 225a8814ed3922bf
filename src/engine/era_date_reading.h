#pragma once

// Reading a date written in a reign era, as historians write it.

#include <optional>
#include <string>
#include <string_view>

#include "lunarcal/civil_day.h"

// The day that an era date names, or why it names none (one line, English
// with the date's own words). The text is an era's name, optionally after
// its dynasty (清光绪, 明崇祯, 中华民国), then year, month and day:
// 光绪三年五月初五, 崇祯十七年三月十九, 民国元年一月一日. It reads 元年; 正月, 冬月 and
// 腊月; 闰 before a leap month; days 初一 .. 三十 with 廿 and 卅 (廿一, 卅) and
// an optional 日; numbers in Chinese numerals or ASCII digits; and the
// traditional forms of the characters of era names (光緒, 崇禎, 順治, 萬曆, 閏,
// 臘, 民國). An era named by two rulers (洪武) or twice (宣统) takes the date
// in whichever holds it; the date must lie within the era's days.
struct EraDateReading {
    std::optional<lunarcal::CivilDay> day;
    std::string problem;
};
EraDateReading dayOfEraDateText(std::string_view text);
