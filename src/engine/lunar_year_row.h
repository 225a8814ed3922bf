#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"

// A row of LunarYearTable: "YYYYMMDD" of the lunar new-year day, then one code
// digit for each lunar month 1..12:
//   0: 29 days   1: 30 days
//   4: 29 days, then a leap month of 29   5: 29 days, then a leap month of 30
//   8: 30 days, then a leap month of 29   9: 30 days, then a leap month of 30

// A month of a lunar year. A leap month carries the number of the month it
// follows.
struct LunarRowMonth {
    std::int32_t number = 0;
    bool isLeap = false;
    std::int32_t length = 0;

    friend bool operator==(const LunarRowMonth&, const LunarRowMonth&) = default;
};

// A row as the calendar reads it; every reader of the table's rows goes
// through decodeLunarYearRow, so that the row format is known in one place.
struct LunarYearRow {
    // 00:00 of the new-year day. A short or malformed date gives the date its
    // readable fields make (see makeDateTime).
    DateTime newYear = 0;
    // The months in the order they follow each other: twelve, or thirteen with
    // the leap month right after its regular month. A month whose code is
    // missing or is none of the six above is left out.
    std::vector<LunarRowMonth> months;
};

LunarYearRow decodeLunarYearRow(std::string_view row);

// The row's text, the inverse of decodeLunarYearRow; the empty text when the
// months cannot be written in the row format (not twelve regular months 1..12
// in order, a length other than 29 or 30, more than one leap month).
std::string encodeLunarYearRow(const LunarYearRow& row);
