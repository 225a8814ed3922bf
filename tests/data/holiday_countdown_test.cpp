#include "data/holiday_countdown.h"
#include "data/official_days_store.h"
#include "data/official_days_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

namespace {

std::string dateText(const lunarcal::CivilDate& date)
{
    return std::to_string(date.year) + '-' + std::to_string(date.month) + '-' + std::to_string(date.day);
}

} // namespace

// Found by argument-dependent lookup, beside the type it prints.
void PrintTo(const HolidayCountdown& next, std::ostream* out)
{
    *out << next.holiday << ' ' << dateText(next.firstDayOff) << ' ' << next.days
         << (next.announced ? " announced" : " by the law");
}

namespace {

using lunarcal::CivilDate;

struct CountdownCase {
    CivilDate today;
    std::optional<HolidayCountdown> next;
};

void PrintTo(const CountdownCase& day, std::ostream* out)
{
    *out << dateText(day.today);
}

CountdownCase announced(CivilDate today, std::string holiday, CivilDate firstDayOff, std::int32_t days)
{
    return {today, HolidayCountdown{std::move(holiday), firstDayOff, days, true}};
}

CountdownCase byLaw(CivilDate today, std::string holiday, CivilDate firstDayOff, std::int32_t days)
{
    return {today, HolidayCountdown{std::move(holiday), firstDayOff, days, false}};
}

// Around each break of 2024..2026: the day before it, its first day, a day
// inside it and the day after it. A day of a break counts to the next one.
const CountdownCase aroundTheBreaks[] = {
    // 元旦 2024 began on the Saturday before, in 2023, though the data lists
    // only 1 January.
    announced({2023, 12, 29}, "元旦", {2023, 12, 30}, 1),
    announced({2023, 12, 30}, "春节", {2024, 2, 10}, 42),
    announced({2024, 1, 1}, "春节", {2024, 2, 10}, 40),
    announced({2024, 1, 2}, "春节", {2024, 2, 10}, 39),
    announced({2024, 2, 9}, "春节", {2024, 2, 10}, 1),
    announced({2024, 2, 10}, "清明节", {2024, 4, 4}, 54),
    announced({2024, 2, 14}, "清明节", {2024, 4, 4}, 50),
    announced({2024, 2, 18}, "清明节", {2024, 4, 4}, 46),
    announced({2024, 4, 3}, "清明节", {2024, 4, 4}, 1),
    announced({2024, 4, 4}, "劳动节", {2024, 5, 1}, 27),
    announced({2024, 4, 5}, "劳动节", {2024, 5, 1}, 26),
    announced({2024, 4, 7}, "劳动节", {2024, 5, 1}, 24),
    announced({2024, 4, 30}, "劳动节", {2024, 5, 1}, 1),
    // 端午节 2024 was Monday 6-10, joined to the weekend before it.
    announced({2024, 5, 1}, "端午节", {2024, 6, 8}, 38),
    announced({2024, 5, 3}, "端午节", {2024, 6, 8}, 36),
    announced({2024, 5, 6}, "端午节", {2024, 6, 8}, 33),
    announced({2024, 6, 7}, "端午节", {2024, 6, 8}, 1),
    announced({2024, 6, 8}, "中秋节", {2024, 9, 15}, 99),
    announced({2024, 6, 10}, "中秋节", {2024, 9, 15}, 97),
    announced({2024, 6, 11}, "中秋节", {2024, 9, 15}, 96),
    // The Saturday before 中秋节 2024 was worked: the break began on Sunday.
    announced({2024, 9, 14}, "中秋节", {2024, 9, 15}, 1),
    announced({2024, 9, 15}, "国庆节", {2024, 10, 1}, 16),
    announced({2024, 9, 16}, "国庆节", {2024, 10, 1}, 15),
    announced({2024, 9, 18}, "国庆节", {2024, 10, 1}, 13),
    announced({2024, 9, 30}, "国庆节", {2024, 10, 1}, 1),
    announced({2024, 10, 1}, "元旦", {2025, 1, 1}, 92),
    announced({2024, 10, 2}, "元旦", {2025, 1, 1}, 91),
    announced({2024, 10, 8}, "元旦", {2025, 1, 1}, 85),
    announced({2024, 12, 31}, "元旦", {2025, 1, 1}, 1),
    announced({2025, 1, 1}, "春节", {2025, 1, 28}, 27),
    announced({2025, 1, 2}, "春节", {2025, 1, 28}, 26),
    // 春节 2025 began on 除夕.
    announced({2025, 1, 27}, "春节", {2025, 1, 28}, 1),
    announced({2025, 1, 28}, "清明节", {2025, 4, 4}, 66),
    announced({2025, 2, 1}, "清明节", {2025, 4, 4}, 62),
    announced({2025, 2, 5}, "清明节", {2025, 4, 4}, 58),
    announced({2025, 4, 3}, "清明节", {2025, 4, 4}, 1),
    announced({2025, 4, 4}, "劳动节", {2025, 5, 1}, 27),
    announced({2025, 4, 7}, "劳动节", {2025, 5, 1}, 24),
    announced({2025, 4, 30}, "劳动节", {2025, 5, 1}, 1),
    announced({2025, 5, 1}, "端午节", {2025, 5, 31}, 30),
    announced({2025, 5, 6}, "端午节", {2025, 5, 31}, 25),
    announced({2025, 5, 30}, "端午节", {2025, 5, 31}, 1),
    // 中秋节 2025 (10-06) lay inside 国庆节's break: one countdown, named as
    // the break's first day.
    announced({2025, 5, 31}, "国庆节", {2025, 10, 1}, 123),
    announced({2025, 6, 3}, "国庆节", {2025, 10, 1}, 120),
    announced({2025, 9, 20}, "国庆节", {2025, 10, 1}, 11),
    announced({2025, 9, 30}, "国庆节", {2025, 10, 1}, 1),
    announced({2025, 10, 1}, "元旦", {2026, 1, 1}, 92),
    announced({2025, 10, 6}, "元旦", {2026, 1, 1}, 87),
    announced({2025, 10, 9}, "元旦", {2026, 1, 1}, 84),
    announced({2025, 12, 31}, "元旦", {2026, 1, 1}, 1),
    announced({2026, 1, 1}, "春节", {2026, 2, 15}, 45),
    announced({2026, 1, 2}, "春节", {2026, 2, 15}, 44),
    announced({2026, 1, 4}, "春节", {2026, 2, 15}, 42),
    announced({2026, 2, 14}, "春节", {2026, 2, 15}, 1),
    announced({2026, 2, 15}, "清明节", {2026, 4, 4}, 48),
    announced({2026, 2, 20}, "清明节", {2026, 4, 4}, 43),
    announced({2026, 2, 24}, "清明节", {2026, 4, 4}, 39),
    announced({2026, 4, 3}, "清明节", {2026, 4, 4}, 1),
    announced({2026, 4, 4}, "劳动节", {2026, 5, 1}, 27),
    announced({2026, 4, 7}, "劳动节", {2026, 5, 1}, 24),
    announced({2026, 4, 30}, "劳动节", {2026, 5, 1}, 1),
    announced({2026, 5, 1}, "端午节", {2026, 6, 19}, 49),
    announced({2026, 5, 6}, "端午节", {2026, 6, 19}, 44),
    announced({2026, 6, 18}, "端午节", {2026, 6, 19}, 1),
    announced({2026, 6, 19}, "中秋节", {2026, 9, 25}, 98),
    announced({2026, 6, 22}, "中秋节", {2026, 9, 25}, 95),
    announced({2026, 9, 20}, "中秋节", {2026, 9, 25}, 5),
    announced({2026, 9, 24}, "中秋节", {2026, 9, 25}, 1),
    announced({2026, 9, 25}, "国庆节", {2026, 10, 1}, 6),
    announced({2026, 9, 28}, "国庆节", {2026, 10, 1}, 3),
    announced({2026, 9, 30}, "国庆节", {2026, 10, 1}, 1),
    // After the newest announced year's last break, the law's 1 January.
    byLaw({2026, 10, 1}, "元旦", {2027, 1, 1}, 92),
    byLaw({2026, 10, 2}, "元旦", {2027, 1, 1}, 91),
    byLaw({2026, 10, 8}, "元旦", {2027, 1, 1}, 85),
    byLaw({2026, 12, 14}, "元旦", {2027, 1, 1}, 18),
};

// Years around the announced ones: a break across the year's end, the one-off
// holiday of 2015, and the law's own days where no year is announced.
const CountdownCase otherDays[] = {
    // 元旦 2023 began on 2022-12-31, which the data of 2022 lists.
    announced({2022, 12, 30}, "元旦", {2022, 12, 31}, 1),
    announced({2022, 12, 31}, "春节", {2023, 1, 21}, 21),
    announced({2023, 1, 1}, "春节", {2023, 1, 21}, 20),
    // 中秋节 2012 (9-30) opened the joint break.
    announced({2012, 9, 20}, "中秋节", {2012, 9, 30}, 10),
    announced({2015, 8, 20}, "抗战胜利纪念日", {2015, 9, 3}, 14),
    announced({2015, 9, 3}, "中秋节", {2015, 9, 26}, 23),
    // 2027 and later: 清明节 by its term's day, 春节 from 除夕 (law of 2025),
    // the lunar holidays by the calendar.
    byLaw({2027, 1, 1}, "春节", {2027, 2, 5}, 35),
    byLaw({2027, 3, 1}, "清明节", {2027, 4, 5}, 35),
    byLaw({2027, 9, 15}, "国庆节", {2027, 10, 1}, 16),
    byLaw({2030, 9, 1}, "中秋节", {2030, 9, 12}, 11),
    byLaw({2031, 9, 20}, "国庆节", {2031, 10, 1}, 11),
    byLaw({2030, 12, 31}, "元旦", {2031, 1, 1}, 1),
    // Before the first announced year, the law of its time: no 中秋节 (9-11)
    // in 2003, and 春节 from 正月初一.
    byLaw({2003, 9, 1}, "国庆节", {2003, 10, 1}, 30),
    byLaw({2003, 1, 15}, "春节", {2003, 2, 1}, 17),
    byLaw({1949, 6, 1}, "元旦", {1950, 1, 1}, 214),
    {{1948, 12, 31}, std::nullopt},
    // The calendar's end: 中秋节 and 国庆节 of 9999 are the last.
    byLaw({9999, 9, 30}, "国庆节", {9999, 10, 1}, 1),
    {{9999, 10, 1}, std::nullopt},
    {{9999, 12, 31}, std::nullopt},
};

class HolidayCountdownOfDay : public testing::TestWithParam<CountdownCase> { };

TEST_P(HolidayCountdownOfDay, NamesTheNextHolidaysFirstDayOff)
{
    EXPECT_EQ(nextHoliday(GetParam().today), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(AroundTheBreaks, HolidayCountdownOfDay, testing::ValuesIn(aroundTheBreaks));
INSTANTIATE_TEST_SUITE_P(OtherDays, HolidayCountdownOfDay, testing::ValuesIn(otherDays));

// 2023 and 2024 as the notices define every day of a break: the weekend days
// joined to a holiday listed too (2023-12-30/31, 2024-06-08/09).
constexpr std::string_view everyDayOfEachBreak = "years\t2023\t2024\n"
                                                 "date\tday\tholiday\n"
                                                 "2023-01-01\t休\t元旦\n2023-01-02\t休\t元旦\n"
                                                 "2023-01-21\t休\t春节\n2023-01-22\t休\t春节\n"
                                                 "2023-01-23\t休\t春节\n2023-01-24\t休\t春节\n"
                                                 "2023-01-25\t休\t春节\n2023-01-26\t休\t春节\n"
                                                 "2023-01-27\t休\t春节\n2023-01-28\t班\t春节\n"
                                                 "2023-01-29\t班\t春节\n"
                                                 "2023-04-05\t休\t清明节\n"
                                                 "2023-04-23\t班\t劳动节\n2023-04-29\t休\t劳动节\n"
                                                 "2023-04-30\t休\t劳动节\n2023-05-01\t休\t劳动节\n"
                                                 "2023-05-02\t休\t劳动节\n2023-05-03\t休\t劳动节\n"
                                                 "2023-05-06\t班\t劳动节\n"
                                                 "2023-06-22\t休\t端午节\n2023-06-23\t休\t端午节\n"
                                                 "2023-06-24\t休\t端午节\n2023-06-25\t班\t端午节\n"
                                                 "2023-09-29\t休\t中秋节\n2023-09-30\t休\t中秋节\n"
                                                 "2023-10-01\t休\t国庆节\n2023-10-02\t休\t国庆节\n"
                                                 "2023-10-03\t休\t国庆节\n2023-10-04\t休\t国庆节\n"
                                                 "2023-10-05\t休\t国庆节\n2023-10-06\t休\t国庆节\n"
                                                 "2023-10-07\t班\t国庆节\n2023-10-08\t班\t国庆节\n"
                                                 "2023-12-30\t休\t元旦\n2023-12-31\t休\t元旦\n"
                                                 "2024-01-01\t休\t元旦\n"
                                                 "2024-02-04\t班\t春节\n2024-02-10\t休\t春节\n"
                                                 "2024-02-11\t休\t春节\n2024-02-12\t休\t春节\n"
                                                 "2024-02-13\t休\t春节\n2024-02-14\t休\t春节\n"
                                                 "2024-02-15\t休\t春节\n2024-02-16\t休\t春节\n"
                                                 "2024-02-17\t休\t春节\n2024-02-18\t班\t春节\n"
                                                 "2024-04-04\t休\t清明节\n2024-04-05\t休\t清明节\n"
                                                 "2024-04-06\t休\t清明节\n2024-04-07\t班\t清明节\n"
                                                 "2024-04-28\t班\t劳动节\n2024-05-01\t休\t劳动节\n"
                                                 "2024-05-02\t休\t劳动节\n2024-05-03\t休\t劳动节\n"
                                                 "2024-05-04\t休\t劳动节\n2024-05-05\t休\t劳动节\n"
                                                 "2024-05-11\t班\t劳动节\n"
                                                 "2024-06-08\t休\t端午节\n2024-06-09\t休\t端午节\n"
                                                 "2024-06-10\t休\t端午节\n"
                                                 "2024-09-14\t班\t中秋节\n2024-09-15\t休\t中秋节\n"
                                                 "2024-09-16\t休\t中秋节\n2024-09-17\t休\t中秋节\n"
                                                 "2024-09-29\t班\t国庆节\n2024-10-01\t休\t国庆节\n"
                                                 "2024-10-02\t休\t国庆节\n2024-10-03\t休\t国庆节\n"
                                                 "2024-10-04\t休\t国庆节\n2024-10-05\t休\t国庆节\n"
                                                 "2024-10-06\t休\t国庆节\n2024-10-07\t休\t国庆节\n"
                                                 "2024-10-12\t班\t国庆节\n";

OfficialDaysStore storeOf(std::string_view text)
{
    OfficialDaysStore store;
    const auto read = readOfficialDaysText(text);
    const auto* days = std::get_if<OfficialDaysText>(&read);
    if (days == nullptr) {
        ADD_FAILURE() << std::get<OfficialDaysTextProblem>(read).what;
        return store;
    }
    store.replaceYears(*days, "fixture.tsv");
    return store;
}

// The breaks start where they did whether the data lists a break's weekend
// days or leaves them to the weekday rule.
TEST(HolidayCountdownData, EveryDayOfABreakListedGivesTheSameCountdowns)
{
    const OfficialDaysStore store = storeOf(everyDayOfEachBreak);
    for (const CountdownCase& day : aroundTheBreaks) {
        if (day.today.year <= 2024) {
            EXPECT_EQ(nextHolidayIn(store, day.today), day.next) << dateText(day.today);
        }
    }
}

// A law's 1 January on a Monday after an announced year starts on the
// weekend before it, as an announced 元旦 would; once that weekend has begun,
// the next holiday is 春节 (from 除夕, 2029-02-12).
TEST(HolidayCountdownData, TheLawsDayJoinsTheAnnouncedWeekendBeforeIt)
{
    const OfficialDaysStore store = storeOf("years\t2028\t2028\ndate\tday\tholiday\n2028-01-01\t休\t元旦\n");
    EXPECT_EQ(nextHolidayIn(store, {2028, 12, 29}), (HolidayCountdown{"元旦", {2028, 12, 30}, 1, false}));
    EXPECT_EQ(nextHolidayIn(store, {2028, 12, 30}), (HolidayCountdown{"春节", {2029, 2, 12}, 44, false}));
    EXPECT_EQ(nextHoliday({2028, 12, 29}), (HolidayCountdown{"元旦", {2029, 1, 1}, 3, false}))
        << "without the announcement of 2028, its weekend is not known to be off";
}

TEST(HolidayCountdownNotice, NamesAYearNotAnnouncedFromTheFirstAnnouncedOn)
{
    EXPECT_EQ(unannouncedYearNotice(2027), "2027年放假安排尚未公布");
    EXPECT_EQ(unannouncedYearNotice(9999), "9999年放假安排尚未公布");
    EXPECT_EQ(unannouncedYearNotice(2026), "");
    EXPECT_EQ(unannouncedYearNotice(2004), "");
    EXPECT_EQ(unannouncedYearNotice(2003), "") << "before the first announcement known, none is awaited";
}

} // namespace
