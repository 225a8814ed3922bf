#pragma once

// Days named in the reign eras of resources/issued-calendar/reign-eras.tsv
// (the Ming and Qing courts', those that ran beside them, 民国), both ways.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/reign_era.h"
#include "lunarcal/civil_day.h"

// The eras in order of their first day.
std::span<const ReignEra> reignEras();

// A day as an era names it.
struct EraDay {
    const ReignEra* era = nullptr;
    EraDate date;
};

// The eras that hold the day, each with the day's date in its reckoning. The
// main one comes first: an era of the court or of the Republic before one
// that ran beside it, and of two the one that began first (its ruler still
// reigned: 崇祯 before 顺治 until 1644-05-18, 宣统 before 民国 until 1912-02-17).
// The others follow in order of their first day. Empty for a day no era
// holds: before 1341-01-26 or after 1949-09-30.
std::vector<EraDay> eraDaysOf(lunarcal::CivilDay day);

// The day of a date in an era's reckoning, or why there is none: month 13, a
// leap month the lunar year lacks, day 30 of a 29-day month, a 闰 in a solar
// reckoning. Whether the era held that day is not asked.
struct ReckonedDay {
    std::optional<lunarcal::CivilDay> day;
    std::string problem;
};
ReckonedDay dayInReckoning(const ReignEra& era, const EraDate& date);
