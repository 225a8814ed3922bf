#pragma once

// What the detail panel shows for the selected moment, as values: the panel
// computes them once and writes its labels once.

#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "core/lunar_date.h"

struct DetailPanel {
    DateTime selectedMoment = 0;
    // The moment's lunar date; `converted` is false where the service has
    // none (the leap-month tick then keeps what it had).
    LunarDate convertedLunar;
    bool converted = false;
    // "闰年" in a Gregorian leap year of the gating year, else empty.
    std::string leapMark;
    // 公元2024-02-10 10:30:00.
    std::string momentLine;
    // Within the lunar table's years: the sign and the weekday (宝瓶座  星期六),
    // and whether the solar-term box is filled; outside them both are off.
    bool tableYear = false;
    std::string signLine;
    // Within the pillar years: the column header over the four pillars, the
    // pillars (甲辰  丙寅  甲辰  己巳  ), the zodiac animal and the lunar line
    // (二○二四年 正月 初一 巳时); outside them all four are empty, so that no
    // header stands over missing pillars.
    std::string pillarHeader;
    std::string pillarLine;
    std::string zodiac;
    std::string lunarLine;
    // The day in its main reign era (清光绪二十七年十一月十三, 民国元年一月一日),
    // the lunar line's tooltip; empty after 1949-09-30.
    std::string eraLine;

    friend bool operator==(const DetailPanel&, const DetailPanel&) = default;
};

// The panel of `moment`, whose year box holds `gateYear`: the typed year
// decides which parts are shown (1881..2060 the sign, 1901..2048 the pillars
// and the lunar line), as the boxes, not the converted moment, give it.
DetailPanel detailPanelOf(DateTime moment, std::int32_t gateYear);
