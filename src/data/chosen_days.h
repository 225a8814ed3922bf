#pragma once

// Choosing days (择日): the days whose day officer's advice suits an activity,
// a wedding or a move, as a family plans with the almanac. The officers,
// their advice and the mansions are those the month grid and the advice
// panel show; the lunar date, weekday and official mark are those of
// varnadel-cli today (day_facts.h).

#include "lunarcal/civil_day.h"

#include <string>
#include <string_view>
#include <vector>

// The activities the almanac names in its 宜 and 忌 lists, each once, in the
// order they first appear in the officers' texts.
std::vector<std::string> almanacActivities();

struct ChosenDay {
    lunarcal::CivilDate date;
    std::string weekday; // 星期六
    std::string lunarDate; // 正月初一; 闰二月初六 in a leap month
    std::string officer; // 成
    std::string mansion; // 室
    bool auspicious = false; // 黄道: the officer is one of 除 定 执 危 成 开
    std::string official; // 休, 班 or empty
    friend bool operator==(const ChosenDay&, const ChosenDay&) = default;
};

// The days from `from` to `to` (both included, real dates, soonest first)
// whose officer's 宜 names `activity` and whose 忌 does not; an activity
// matches an item that contains it as the almanac writes it (嫁娶 finds
// 结婚嫁娶). An empty or blank activity matches nothing. With `restDaysOnly`
// only days off work are kept: official rest days, and Saturdays and Sundays
// that are not make-up workdays. In a year whose official days have not been
// announced no rest day or make-up workday is known, so its days off are its
// Saturdays and Sundays alone. Days outside the years that name officers
// (isAlmanacYear: 1901..2048) are never listed; none at all when `from` is
// after `to`.
std::vector<ChosenDay> daysSuitedFor(std::string_view activity, lunarcal::CivilDate from,
                                     lunarcal::CivilDate to, bool restDaysOnly);
