#pragma once

// Era dates as historians write them: 清光绪三年五月初五, 明崇祯十七年三月十九,
// 民国元年一月一日.

#include <cstdint>
#include <string>

#include "engine/reign_eras.h"
#include "lunarcal/civil_day.h"

// 元年 for year 1, else the year in Chinese numerals and 年: 三十四年.
std::string eraYearText(std::int32_t year);

// A lunar reckoning's month: 正月, 二月 .. 十二月, 闰 before a leap month; a
// solar reckoning's: 一月 .. 十二月.
std::string eraMonthText(const ReignEra& era, std::int32_t month, bool isLeap);

// A lunar reckoning's day: 初一 .. 三十 as the lunar day names; a solar
// reckoning's: 一日 .. 三十一日.
std::string eraDayNumberText(const ReignEra& era, std::int32_t day);

// The whole date, the dynasty before the era's name unless that name already
// holds it (民国, 太平天国): 清光绪三年五月初五.
std::string eraDayText(const EraDay& eraDay);

// The main era's text of the day (eraDaysOf); empty when no era holds it.
std::string mainEraText(lunarcal::CivilDay day);
