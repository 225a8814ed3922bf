// The rule in a day's file: the dates every lunar and 02-29 file lists are
// the rule's days by independent lunar months (as libical expands the file,
// DTSTART and RDATEs), and files of older versions and other programs read as
// the days they are.

#include "independent_months.h"
#include "remembered/day_file.h"
#include "remembered/day_occurrence.h"
#include "remembered/icalendar_parts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

namespace {

using lunarcal::CivilDay;
using lunarcal::civilDayOf;

constexpr std::time_t listStamp = 1'700'000'000;
constexpr std::int32_t firstCheckedYear = 1901;
constexpr std::int32_t lastCheckedYear = 2100;

void collectDay(icalcomponent*, icaltime_span* span, void* days)
{
    const icaltimetype start = icaltime_from_timet_with_zone(span->start, 1, icaltimezone_get_utc_timezone());
    static_cast<std::vector<CivilDay>*>(days)->push_back(civilDayOf({start.year, start.month, start.day}));
}

// The days libical finds in the file's recurring event, 1901..2101.
std::vector<CivilDay> libicalDays(const std::string& text)
{
    const IcalComponent calendar{icalparser_parse_string(text.c_str())};
    icalcomponent* const event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    std::vector<CivilDay> days;
    icalcomponent_foreach_recurrence(event, icaltime_from_day_of_year(1, firstCheckedYear),
                                     icaltime_from_day_of_year(1, lastCheckedYear + 2), collectDay, &days);
    return days;
}

std::string fileOf(const DayRule& rule)
{
    return newDayFileText({"u", "x", rule}, listStamp).value_or("");
}

// The months of the lunar years where a file's days and the independent
// months' disagree.
std::set<MonthKey> monthsWhereTheFileDiffers(const MonthList& months)
{
    std::set<MonthKey> differing;
    for (std::int32_t month = 1; month <= 12; ++month) {
        for (const bool leap : {false, true}) {
            for (const std::int32_t day : {1, 15, 29, 30}) {
                const DayRule rule{DayCalendar::lunar, month, day, leap, firstCheckedYear};
                const std::vector<CivilDay> listed = libicalDays(fileOf(rule));
                std::vector<CivilDay> expected;
                for (std::int32_t year = firstCheckedYear; year <= lastCheckedYear; ++year)
                    expected.push_back(independentOccurrence(months, rule, year).value_or(0));
                EXPECT_EQ(listed.size(), expected.size()) << month << (leap ? "L " : " ") << day;
                for (std::size_t at = 0; at < std::min(listed.size(), expected.size()); ++at) {
                    if (listed[at] != expected[at])
                        differing.insert({firstCheckedYear + static_cast<std::int32_t>(at), month,
                                          leap && months.contains({firstCheckedYear + std::int32_t(at), month, true})});
                }
            }
        }
    }
    return differing;
}

TEST(DayFileRule, EveryLunarFileListsTheIndependentMonthsDays1901To2100SaveOneNewMoonAtMidnight)
{
    MonthList months = referenceMonths();
    months.merge(icuMonths(2061, lastCheckedYear));
    // ICU's astronomy puts the new moon of 2070-03-12 23:52:18 UTC+8 after
    // midnight: its second month begins a day late and its first is a day longer.
    const std::set<MonthKey> icuLate{{2070, 1, false}, {2070, 2, false}};
    EXPECT_EQ(monthsWhereTheFileDiffers(months), icuLate);
}

TEST(DayFileRule, A0229FileListsThe29thInLeapYearsAndThe28thElse1901To2100)
{
    const std::vector<CivilDay> listed = libicalDays(fileOf({DayCalendar::gregorian, 2, 29, false, firstCheckedYear}));
    std::vector<CivilDay> expected;
    for (std::int32_t year = firstCheckedYear; year <= lastCheckedYear; ++year)
        expected.push_back(civilDayOf({year, 2, std::chrono::year{year}.is_leap() ? 29 : 28}));
    EXPECT_EQ(listed, expected);
}

TEST(DayFileRule, AGregorianFileRepeatsOnItsDayEveryYear)
{
    const std::vector<CivilDay> listed = libicalDays(fileOf({DayCalendar::gregorian, 10, 1, false, firstCheckedYear}));
    std::vector<CivilDay> expected;
    for (std::int32_t year = firstCheckedYear; year <= lastCheckedYear + 1; ++year)
        expected.push_back(civilDayOf({year, 10, 1}));
    EXPECT_EQ(listed, expected);
}

struct Foreign {
    const char* what;
    std::string text;
    std::optional<DayRule> rule;
    const char* problem;
};

void PrintTo(const Foreign& file, std::ostream* out)
{
    *out << file.what;
}

class ForeignFile : public ::testing::TestWithParam<Foreign> {};

TEST_P(ForeignFile, ReadsAsTheDayItIs)
{
    const DayFileReading reading = readDayFile(GetParam().text);
    EXPECT_EQ(reading.day ? std::optional{reading.day->rule} : std::nullopt, GetParam().rule) << reading.problem;
    EXPECT_EQ(reading.problem, GetParam().problem);
}

std::string eventOf(const std::string& lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Another//EN\r\nBEGIN:VEVENT\r\nUID:u\r\nSUMMARY:x\r\n"
           "DTSTAMP:20240101T000000Z\r\n" +
        lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The file the program writes for `rule` without its own rule property, as
// a program that drops unknown properties leaves it.
std::string withoutKeptRule(const DayRule& rule)
{
    std::string text = fileOf(rule);
    const std::size_t begin = text.find("X-VARNADEL-RRULE");
    const std::size_t end = text.find("\r\n", text.find("SKIP=", begin)) + 2;
    return text.erase(begin, end - begin);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFile,
    ::testing::Values(
        Foreign{"its own rule as a server writes it back, as escaped TEXT",
                eventOf("DTSTART;VALUE=DATE:20200620\r\nRDATE;VALUE=DATE:20210609\r\n"
                        "X-VARNADEL-RRULE:RSCALE=CHINESE\\;FREQ=YEARLY\\;BYMONTH=4L\\;BYMONTHDAY=30\\;SKIP=BACKWARD\r\n"),
                DayRule{DayCalendar::lunar, 4, 30, true, 2020}, ""},
        Foreign{"an older version's lunar rule",
                eventOf("DTSTART;VALUE=DATE:19600905\r\n"
                        "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD\r\n"),
                DayRule{DayCalendar::lunar, 8, 15, false, 1960}, ""},
        Foreign{"an older version's 02-29",
                eventOf("DTSTART;VALUE=DATE:20000229\r\n"
                        "RRULE:RSCALE=GREGORIAN;FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2;SKIP=BACKWARD\r\n"),
                DayRule{DayCalendar::gregorian, 2, 29, false, 2000}, ""},
        Foreign{"a phone's yearly event", eventOf("DTSTART;VALUE=DATE:19900501\r\nRRULE:FREQ=YEARLY\r\n"),
                DayRule{DayCalendar::gregorian, 5, 1, false, 1990}, ""},
        Foreign{"Thunderbird's yearly event",
                eventOf("DTSTART;VALUE=DATE:19850312\r\nDTEND;VALUE=DATE:19850313\r\n"
                        "RRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=12\r\nX-MOZ-GENERATION:2\r\n"),
                DayRule{DayCalendar::gregorian, 3, 12, false, 1985}, ""},
        Foreign{"RDATEs of one Gregorian day",
                eventOf("DTSTART;VALUE=DATE:20200501\r\nRDATE;VALUE=DATE:20210501,20220501\r\n"),
                DayRule{DayCalendar::gregorian, 5, 1, false, 2020}, ""},
        Foreign{"RDATEs of 02-29 from a common year",
                eventOf("DTSTART;VALUE=DATE:20230228\r\nRDATE;VALUE=DATE:20240229,20250228\r\n"),
                DayRule{DayCalendar::gregorian, 2, 29, false, 2023}, ""},
        Foreign{"a lunar file without its rule", withoutKeptRule({DayCalendar::lunar, 8, 15, false, 1960}),
                DayRule{DayCalendar::lunar, 8, 15, false, 1960}, ""},
        Foreign{"a lunar 30th without its rule, from a short month",
                withoutKeptRule({DayCalendar::lunar, 4, 30, false, 2024}),
                DayRule{DayCalendar::lunar, 4, 30, false, 2024}, ""},
        Foreign{"a leap month's day without its rule, from a year without one",
                withoutKeptRule({DayCalendar::lunar, 6, 1, true, 2024}),
                DayRule{DayCalendar::lunar, 6, 1, true, 2024}, ""},
        Foreign{"RDATEs of no yearly rule",
                eventOf("DTSTART;VALUE=DATE:20200501\r\nRDATE;VALUE=DATE:20210502,20220501\r\n"), std::nullopt,
                "its RDATEs are not the days of one yearly rule, Gregorian or lunar"},
        Foreign{"RDATEs twice in a year",
                eventOf("DTSTART;VALUE=DATE:20200501\r\nRDATE;VALUE=DATE:20201101\r\n"), std::nullopt,
                "its RDATEs are not the days of one yearly rule, Gregorian or lunar"},
        Foreign{"a period", eventOf("DTSTART;VALUE=DATE:20200501\r\nRDATE;VALUE=PERIOD:20210501T000000Z/PT1H\r\n"),
                std::nullopt, "its RDATEs are not all days"},
        Foreign{"its own rule that is not yearly",
                eventOf("DTSTART;VALUE=DATE:20200501\r\nX-VARNADEL-RRULE:FREQ=MONTHLY\r\n"), std::nullopt,
                "its rule is not one day every year"},
        Foreign{"its own rule that is no rule", eventOf("DTSTART;VALUE=DATE:20200501\r\nX-VARNADEL-RRULE:soon\r\n"),
                std::nullopt, "its X-VARNADEL-RRULE is no recurrence rule"}));

TEST(DayFileRule, ItsOwnRuleOutweighsTheDatesBesideIt)
{
    // A calendar that moved the whole series moved DTSTART and left the rule.
    const DayFileReading reading =
        readDayFile(eventOf("DTSTART;VALUE=DATE:20240917\r\nRDATE;VALUE=DATE:20250101\r\n"
                            "X-VARNADEL-RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=16;SKIP=BACKWARD\r\n"));
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    EXPECT_EQ(reading.day->rule, (DayRule{DayCalendar::lunar, 8, 16, false, 2024}));
}

} // namespace
