#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "lunarcal/astronomy.h"
#include "lunarcal/chinese_month.h"
#include "lunarcal/civil_day.h"
#include "lunarcal/pillars.h"
#include "lunarcal/solar_terms_of_year.h"

namespace lunarcal {

// A day of the Chinese calendar with the month that holds it.
struct ChineseDate {
    ChineseMonth month;
    std::int32_t day = 0;  // 1..month.length
};

// What the calendar knows of one Gregorian year: its 24 term moments and the
// months from month 11 of the lunar year before up to the start of the month
// that holds this year's winter solstice.
struct CalendarYear {
    SolarTermsOfYear terms;
    MonthSpan months;
};

// The Chinese calendar by the rules of GB/T 33661-2017 in UTC+8, with the four
// almanac exceptions before 1929 and, for the lunar years 1368..1928, the
// months as issued (issued_months.h). Solar terms stay astronomical. Each Gregorian year is computed on first use
// and kept, so later questions about it cost no astronomy: its terms when a
// question needs only them (the terms of a day, the pillars), its new moons
// and months when one needs those.
//
// Validated against the independent list of every month 1881..2060 (first day,
// number, leap flag, length): all 2226 months agree (tests/lunarcal/
// reference_months_test.cpp); every month 1368..1928 agrees with the issued
// calendars' list but for the seven Ming months mended from surviving
// almanacs (issued_months_test.cpp). Far from the present the rules are the same,
// but Delta T, and with it days near a midnight, grows uncertain.
//
// Cost (bench/lunar_calendar_bench.cpp): a Gregorian year on first use about
// 0.2 ms, its terms alone 0.07 to 0.1 ms, a lunar year's months (two Gregorian
// years) about 0.35 ms; a question about a cached year a few tens of
// nanoseconds.
//
// Not safe for use from several threads at once.
class ChineseCalendar {
public:
    // Whether the lunar years 1368..1928 take the months as issued or those
    // that today's rules compute (which tools/issued-calendar compares them
    // with).
    enum class MonthSource { issued, computed };

    // Gregorian years that can be asked about. Lunar year L needs the years L
    // and L + 1, so lunar years run from firstYear to lastYear - 1; that covers
    // every day of the Gregorian years 100..9999.
    static constexpr std::int32_t firstYear = 99;
    static constexpr std::int32_t lastYear = 10000;

    explicit ChineseCalendar(MonthSource source = MonthSource::issued);

    // The year's terms and months; nullptr outside firstYear..lastYear.
    const CalendarYear* year(std::int32_t gregorianYear);

    // The year's terms alone, without the new moons of its months (about half
    // the cost of a year); nullptr outside firstYear..lastYear.
    const SolarTermsOfYear* terms(std::int32_t gregorianYear);

    // The Chinese date of a civil day; empty when its year is not covered.
    std::optional<ChineseDate> dateOfDay(CivilDay day);

    // Month `number` (leap or not) of lunar year `lunarYear`; empty when the
    // year has no such month.
    std::optional<ChineseMonth> month(std::int32_t lunarYear, std::int32_t number, bool isLeap);

    // The 12 or 13 months of a lunar year in order; empty when not covered.
    std::vector<ChineseMonth> monthsOfLunarYear(std::int32_t lunarYear);

    // The number (1..24) of the solar term that falls on the civil day.
    std::optional<std::int32_t> solarTermOnDay(CivilDay day);

    // The pillars of a moment; empty when its year is not covered.
    std::optional<Pillars> pillarsAt(LocalJulianDay moment);

private:
    // A year whose months are found on the first question about them.
    struct KnownYear {
        CalendarYear year;
        bool monthsFound = false;
    };

    KnownYear* knownYear(std::int32_t gregorianYear);
    const SolarTermsOfYear* termsOfDay(CivilDay day);
    std::optional<std::span<const ChineseMonth>> spanHolding(CivilDay day);
    std::array<std::span<const ChineseMonth>, 2> spansOfLunarYear(std::int32_t lunarYear);
    LocalJulianDay nextMinorCold(const SolarTermsOfYear& yearsTerms, LocalJulianDay moment);

    // The years in blocks of a century, each made on its first use: a process
    // that asks about one year clears a few hundred bytes rather than the
    // places of all ten thousand years, twenty pages of memory at its start.
    static constexpr std::int32_t yearsPerBlock = 100;
    using YearBlock = std::array<std::unique_ptr<KnownYear>, yearsPerBlock>;
    std::vector<std::unique_ptr<YearBlock>> blocks_;
    MonthSource source_;
};

// The calendar of the process: every caller shares its cache.
ChineseCalendar& sharedCalendar();

}  // namespace lunarcal
