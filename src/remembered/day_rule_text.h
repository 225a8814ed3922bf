#pragma once

#include "remembered/remembered_day.h"

#include <string>

// The rule as the program's texts name a day: 农历八月十五, 农历闰四月三十,
// 公历2月29日.
std::string ruleText(const DayRule& rule);

// The rule with its first year, as lists name it: 农历八月十五（1960年起）.
std::string ruleTextSince(const DayRule& rule);
