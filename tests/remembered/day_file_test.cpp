// The iCalendar files of remembered days: what the program writes it reads
// back whole, keeps what it does not know, refuses what it cannot read, and
// libical's own RSCALE expansion (over ICU's Chinese calendar) gives the
// program's dates wherever ICU's months agree with the program's.

#include "independent_months.h"
#include "remembered/day_file.h"
#include "remembered/day_occurrence.h"
#include "remembered/icalendar_parts.h"
#include "lunarcal/chinese_calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using lunarcal::CivilDay;

constexpr std::time_t stamp = 1'700'000'000;

std::string written(const RememberedDay& day)
{
    const std::optional<std::string> text = newDayFileText(day, stamp);
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

TEST(DayFile, EveryRuleFormIsReadBackAsWritten)
{
    const std::vector<RememberedDay> days{
        {"u1", "妈妈生日", {DayCalendar::lunar, 8, 15, false, 1960}},
        {"u2", "闰月的日子", {DayCalendar::lunar, 4, 30, true, 2020}},
        {"u3", "腊月三十", {DayCalendar::lunar, 12, 30, false, 2024}},
        {"u4", "Leap-day birthday; with, commas \\ and \"quotes\"", {DayCalendar::gregorian, 2, 29, false, 2000}},
        {"u5", "元旦", {DayCalendar::gregorian, 1, 1, false, 100}},
        {"u6", "far", {DayCalendar::lunar, 11, 30, false, 9998}},
    };
    for (const RememberedDay& day : days) {
        const DayFileReading reading = readDayFile(written(day));
        ASSERT_TRUE(reading.day.has_value()) << day.name << ": " << reading.problem;
        EXPECT_EQ(*reading.day, day);
    }
}

// The file's content lines, unfolded.
std::string unfolded(std::string text)
{
    for (std::size_t fold = text.find("\r\n "); fold != std::string::npos; fold = text.find("\r\n ", fold))
        text.erase(fold, 3);
    return text;
}

TEST(DayFile, ALunarDayAnd0229KeepTheirRfc7529RuleAsTextAndListTheirDates)
{
    const std::string leap = unfolded(written({"u", "x", {DayCalendar::lunar, 4, 30, true, 2020}}));
    EXPECT_NE(leap.find("\r\nX-VARNADEL-RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=4L;BYMONTHDAY=30;SKIP=BACKWARD\r\n"),
              std::string::npos)
        << leap;
    EXPECT_EQ(leap.find("\r\nRRULE"), std::string::npos) << "no RRULE that servers refuse";
    // Leap month 4 of 2020 has 29 days: 2020-06-20 is its 29th. 2021 has no
    // leap month 4: its month 4 of 29 days holds the day.
    EXPECT_NE(leap.find("\r\nDTSTART;VALUE=DATE:20200620\r\n"), std::string::npos) << leap;
    EXPECT_NE(leap.find("\r\nRDATE;VALUE=DATE:20210609\r\n"), std::string::npos) << leap;
    const std::string gregorian = unfolded(written({"u", "x", {DayCalendar::gregorian, 2, 29, false, 2000}}));
    EXPECT_NE(
        gregorian.find("\r\nX-VARNADEL-RRULE:RSCALE=GREGORIAN;FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;SKIP=BACKWARD\r\n"),
        std::string::npos)
        << gregorian;
    for (const char* date : {"DTSTART;VALUE=DATE:20000229", "RDATE;VALUE=DATE:20010228", "RDATE;VALUE=DATE:20040229",
                             "RDATE;VALUE=DATE:21000228"})
        EXPECT_NE(gregorian.find(std::string{"\r\n"} + date + "\r\n"), std::string::npos) << date;
    EXPECT_EQ(gregorian.find("RDATE;VALUE=DATE:2101"), std::string::npos) << "listed through 2100";
    EXPECT_EQ(gregorian.find("RDATE;VALUE=DATE:2000"), std::string::npos) << "DTSTART is not listed again";
    const std::string everyYear = written({"u", "x", {DayCalendar::gregorian, 10, 1, false, 2023}});
    EXPECT_NE(everyYear.find("\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=1;BYMONTH=10\r\n"), std::string::npos) << everyYear;
    EXPECT_EQ(everyYear.find("RDATE"), std::string::npos) << everyYear;
    EXPECT_EQ(everyYear.find("X-VARNADEL-RRULE"), std::string::npos) << everyYear;
}

TEST(DayFile, ADayFirstKeptLateListsItsFirstHundredYears)
{
    const std::string late = unfolded(written({"u", "x", {DayCalendar::gregorian, 2, 29, false, 2500}}));
    EXPECT_NE(late.find("\r\nRDATE;VALUE=DATE:26000228\r\n"), std::string::npos);
    EXPECT_EQ(late.find("RDATE;VALUE=DATE:2601"), std::string::npos);
}

TEST(DayFile, ARewriteKeepsThePropertiesAndComponentsItDoesNotKnow)
{
    const std::string other = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Another//EN\r\n"
                              "X-WR-CALNAME:家\r\n"
                              "BEGIN:VEVENT\r\nUID:abc\r\nDTSTAMP:20200101T000000Z\r\n"
                              "DTSTART;VALUE=DATE:20240917\r\n"
                              "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD\r\n"
                              "SUMMARY:中秋\r\nX-PHONE-COLOUR:red\r\nCATEGORIES:家庭\r\n"
                              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:明天\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"
                              "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const DayFileReading reading = readDayFile(other);
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    RememberedDay changed = *reading.day;
    changed.name = "团圆";
    changed.rule.day = 16;
    const std::string rewritten = changedDayFileText(changed, stamp, other).value_or("");
    for (const char* kept : {"PRODID:-//Another//EN", "X-WR-CALNAME:家", "X-PHONE-COLOUR:red", "CATEGORIES:家庭",
                             "BEGIN:VALARM", "TRIGGER:-P1D", "UID:abc"})
        EXPECT_NE(rewritten.find(kept), std::string::npos) << kept << " is lost:\n" << rewritten;
    EXPECT_EQ(rewritten.find("SUMMARY:中秋"), std::string::npos);
    EXPECT_EQ(readDayFile(rewritten).day, changed);
}

struct Unreadable {
    const char* what;
    const char* text;
    const char* problem;
};

void PrintTo(const Unreadable& file, std::ostream* out)
{
    *out << file.what;
}

class UnreadableFile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, IsNoDayAndSaysWhy)
{
    const DayFileReading reading = readDayFile(GetParam().text);
    EXPECT_EQ(reading.day, std::nullopt);
    EXPECT_EQ(reading.problem, GetParam().problem);
    EXPECT_EQ(changedDayFileText({"u", "x", {}}, stamp, GetParam().text), std::nullopt) << "never rewritten";
}

#define EVENT_HEAD "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:u\r\nSUMMARY:x\r\n"
#define EVENT_TAIL "END:VEVENT\r\nEND:VCALENDAR\r\n"

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    ::testing::Values(
        Unreadable{"junk", "\x01\x02 not a calendar at all", "not an iCalendar file"},
        Unreadable{"empty", "", "not an iCalendar file"},
        Unreadable{"a value libical cannot read",
                   EVENT_HEAD "DTSTART;VALUE=DATE:17.9.2024\r\nRRULE:FREQ=YEARLY\r\n" EVENT_TAIL,
                   "libical cannot read all of it"},
        Unreadable{"no event", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n",
                   "it holds no single recurring event"},
        Unreadable{"not repeating", EVENT_HEAD "DTSTART;VALUE=DATE:20240917\r\n" EVENT_TAIL,
                   "its event does not repeat (no RRULE or RDATE)"},
        Unreadable{"a timed event", EVENT_HEAD "DTSTART:20240917T080000Z\r\nRRULE:FREQ=YEARLY\r\n" EVENT_TAIL,
                   "its event is not an all-day event"},
        Unreadable{"monthly", EVENT_HEAD "DTSTART;VALUE=DATE:20240917\r\nRRULE:FREQ=MONTHLY\r\n" EVENT_TAIL,
                   "its rule is not one day every year"},
        Unreadable{"ending", EVENT_HEAD "DTSTART;VALUE=DATE:20240917\r\nRRULE:FREQ=YEARLY;COUNT=3\r\n" EVENT_TAIL,
                   "its rule is not one day every year"},
        Unreadable{"another calendar",
                   EVENT_HEAD "DTSTART;VALUE=DATE:20240917\r\nRRULE:RSCALE=HEBREW;FREQ=YEARLY\r\n" EVENT_TAIL,
                   "its rule's calendar HEBREW is not one Varnadel keeps"},
        Unreadable{"a multi-line name",
                   "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:u\r\nSUMMARY:a\\nb\r\n"
                   "DTSTART;VALUE=DATE:20240917\r\nRRULE:FREQ=YEARLY\r\n" EVENT_TAIL,
                   "its SUMMARY is no name: the name holds a control character"},
        Unreadable{"lunar day 31",
                   EVENT_HEAD "DTSTART;VALUE=DATE:20240917\r\nRRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTHDAY=31\r\n"
                              EVENT_TAIL,
                   "its rule names no day: lunar month 8 has no day 31"}));

TEST(DayFile, AYearlyEventOfAnotherProgramIsAGregorianDayFromItsStart)
{
    const DayFileReading reading =
        readDayFile(EVENT_HEAD "DTSTART;VALUE=DATE:19900501\r\nRRULE:FREQ=YEARLY\r\n" EVENT_TAIL);
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    EXPECT_EQ(reading.day->rule, (DayRule{DayCalendar::gregorian, 5, 1, false, 1990}));
}

// libical's own RSCALE expansion of the RFC 7529 rule a file keeps as text:
// its first 51 days, 2000..2050.
std::vector<CivilDay> libicalDates(const std::string& text)
{
    const IcalComponent calendar{icalparser_parse_string(text.c_str())};
    icalcomponent* const event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    icalproperty* kept = icalcomponent_get_first_property(event, ICAL_X_PROPERTY);
    while (kept != nullptr && std::string_view{icalproperty_get_x_name(kept)} != "X-VARNADEL-RRULE")
        kept = icalcomponent_get_next_property(event, ICAL_X_PROPERTY);
    EXPECT_NE(kept, nullptr) << text;
    icalrecurrencetype rule = icalrecurrencetype_from_string(kept == nullptr ? "" : icalproperty_get_x(kept));
    icalrecur_iterator* const expansion = icalrecur_iterator_new(rule, icalcomponent_get_dtstart(event));
    std::free(rule.rscale);
    std::vector<CivilDay> dates;
    for (icaltimetype next = icalrecur_iterator_next(expansion); !icaltime_is_null_time(next) && dates.size() < 51;
         next = icalrecur_iterator_next(expansion))
        dates.push_back(lunarcal::civilDayOf({next.year, next.month, next.day}));
    icalrecur_iterator_free(expansion);
    return dates;
}

// The months (as the program has them) of the days where libical's
// expansion of rules `leap` or not differs from the program's, 2000..2050.
std::set<MonthKey> monthsWhereLibicalDiffers(bool leap)
{
    std::set<MonthKey> differing;
    for (std::int32_t month = 1; month <= 12; ++month) {
        // Day 1 finds a month's first day, day 30 its length.
        for (const std::int32_t dayOfMonth : {1, 30}) {
            const RememberedDay day{"u", "x", {DayCalendar::lunar, month, dayOfMonth, leap, 2000}};
            const std::vector<CivilDay> icals = libicalDates(written(day));
            EXPECT_EQ(icals.size(), 51u);
            for (std::size_t at = 0; at < icals.size(); ++at) {
                const CivilDay ours = occurrenceIn(day.rule, 2000 + static_cast<std::int32_t>(at)).value_or(0);
                if (icals[at] == ours)
                    continue;
                const auto date = lunarcal::sharedCalendar().dateOfDay(ours);
                differing.insert(MonthKey{date->month.lunarYear, date->month.number, date->month.isLeap});
            }
        }
    }
    return differing;
}

// ICU puts four new moons close to midnight on the other day (the program's
// moments, UTC+8): 2012-08-17 23:54:26, 2018-11-08 00:02:01, 2027-02-06
// 23:56:06, 2030-02-03 00:07:33. Each moves a month's first day and the
// length of the month before it.
const std::set<MonthKey> icuDiffers{{2012, 6, false}, {2012, 7, false}, {2018, 9, false},  {2018, 10, false},
                                    {2026, 12, false}, {2027, 1, false}, {2029, 12, false}, {2030, 1, false}};

TEST(DayFile, LibicalExpandsRegularMonthRulesToTheProgramsDatesWhereIcuAgreesOnTheMonths2000To2050)
{
    ASSERT_TRUE(icalrecurrencetype_rscale_is_supported()) << "libical is built without ICU";
    EXPECT_EQ(monthsWhereLibicalDiffers(false), icuDiffers);
}

TEST(DayFile, LibicalExpandsLeapMonthRulesAlikeSaveWhereAnEarlierLeapMonthMisleadsIt2000To2050)
{
    // In a year whose leap month comes before the rule's month, libical
    // (3.0.16) moves a leap-month rule one month too far back: 5L in 2001,
    // whose leap month follows month 4, falls in leap month 4 instead of
    // month 5 as RFC 7529's SKIP=BACKWARD asks.
    std::set<MonthKey> expected = icuDiffers;
    for (std::int32_t year = 2000; year <= 2050; ++year) {
        for (const lunarcal::ChineseMonth& month : lunarcal::sharedCalendar().monthsOfLunarYear(year)) {
            for (std::int32_t later = month.number + 1; month.isLeap && later <= 12; ++later)
                expected.insert({year, later, false});
        }
    }
    EXPECT_EQ(monthsWhereLibicalDiffers(true), expected);
}

TEST(DayFile, LibicalExpandsGregorian0229ToThe28thOfACommonYear)
{
    const std::vector<CivilDay> dates = libicalDates(written({"u", "x", {DayCalendar::gregorian, 2, 29, false, 2000}}));
    ASSERT_EQ(dates.size(), 51u);
    for (std::int32_t year = 2000; year <= 2050; ++year)
        EXPECT_EQ(dates[static_cast<std::size_t>(year - 2000)],
                  occurrenceIn({DayCalendar::gregorian, 2, 29, false, 2000}, year));
}

} // namespace
