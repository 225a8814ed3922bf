#pragma once

#include <compare>
#include <string>
#include <vector>

// The independent check data of tests/data (its README.md tells the source and the
// columns), parsed. A missing file or a line that cannot be read is reported as a
// failure of the running test, naming the file and the line; the list then holds
// the rows that could be read, so the caller's check of its length ends the test.
namespace reference {

struct GregorianDay {
    int year = 0;
    int month = 0;
    int day = 0;

    friend auto operator<=>(const GregorianDay&, const GregorianDay&) = default;
};

// A line of lunar-months-1881-2060.tsv.
struct LunarMonth {
    GregorianDay firstDay;  // civil day in UTC+8
    int lunarYear = 0;
    int number = 0;  // 1..12
    bool isLeap = false;
    int days = 0;  // 29 or 30

    friend auto operator<=>(const LunarMonth&, const LunarMonth&) = default;
};

// A line of solar-terms-sample.tsv: term `number` of `year` (1 立春 .. 22 冬至 in
// February..December, 23 小寒 and 24 大寒 in January of the same year).
struct TermMoment {
    int year = 0;
    int number = 0;
    std::string name;
    GregorianDay day;  // the moment, in UTC+8, to the second
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Every month of lunar years 1881..2060 in order: 2226 months.
std::vector<LunarMonth> lunarMonths();

// The 24 terms of every fifth year 1885..2060 in order: 864 moments.
std::vector<TermMoment> termMoments();

// "YYYY-MM-DD", as the lists write a date.
std::string dateText(const GregorianDay& day);

}  // namespace reference
