// varnadel-cli ics read back with libical's own parser, and its days checked
// against the lunar calendar service.

#include "cli_run.h"
#include "program_output.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "data/official_days.h"
#include "engine/lunar_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string icsOf(std::vector<std::string_view> arguments)
{
    arguments.insert(arguments.begin(), "ics");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCli(arguments, out, err), 0) << err.str();
    return out.str();
}

struct ParsedEvent {
    std::string uid;
    std::string summary;
    std::string description;
    std::string category;
    std::string start; // YYYY-MM-DD
    std::string end;
};

struct ParsedCalendar {
    int errors = 0;
    bool meetsRestrictions = false;
    std::vector<ParsedEvent> events;
};

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

std::string dateOf(icaltimetype time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    return time.is_date ? text : "not a date";
}

std::string textOrEmpty(const char* text)
{
    return text == nullptr ? "" : text;
}

ParsedEvent eventOf(icalcomponent* vevent)
{
    icalproperty* const category = icalcomponent_get_first_property(vevent, ICAL_CATEGORIES_PROPERTY);
    return {textOrEmpty(icalcomponent_get_uid(vevent)),
            textOrEmpty(icalcomponent_get_summary(vevent)),
            textOrEmpty(icalcomponent_get_description(vevent)),
            category == nullptr ? "" : textOrEmpty(icalproperty_get_categories(category)),
            dateOf(icalcomponent_get_dtstart(vevent)),
            dateOf(icalcomponent_get_dtend(vevent))};
}

// libical's parser marks every fault it meets with an X-LIC-ERROR property,
// and its restriction check holds the result to RFC 5545's rules of which
// property a component must and may have.
ParsedCalendar parse(const std::string& text)
{
    const std::unique_ptr<icalcomponent, ComponentDeleter> calendar{icalparser_parse_string(text.c_str())};
    ParsedCalendar parsed;
    if (!calendar) {
        ADD_FAILURE() << "libical could not parse the file";
        return parsed;
    }
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    parsed.meetsRestrictions = icalrestriction_check(calendar.get()) == 1;
    parsed.errors = icalcomponent_count_errors(calendar.get());
    for (icalcomponent* vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         vevent != nullptr;
         vevent = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        parsed.events.push_back(eventOf(vevent));
    }
    return parsed;
}

std::vector<ParsedEvent> eventsOfCategory(const ParsedCalendar& calendar, const std::string& category)
{
    std::vector<ParsedEvent> events;
    for (const ParsedEvent& event : calendar.events) {
        if (event.category == category) {
            events.push_back(event);
        }
    }
    return events;
}

using DayNames = std::multiset<std::pair<std::string, std::string>>;

DayNames dayNamesOf(const std::vector<ParsedEvent>& events)
{
    DayNames days;
    for (const ParsedEvent& event : events) {
        days.insert({event.start, event.summary});
    }
    return days;
}

std::string dayText(DateTime day)
{
    return dateTimeText(day).substr(0, 10);
}

DateTime dayOfText(const std::string& text)
{
    return makeDateTime(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                        std::stoi(text.substr(8, 2)));
}

std::vector<DateTime> daysOfYear(std::int32_t year)
{
    std::vector<DateTime> days;
    for (std::int32_t month = 1; month <= 12; ++month) {
        for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
            days.push_back(makeDateTime(year, month, day));
        }
    }
    return days;
}

LunarDate lunarDateOf(DateTime day)
{
    const std::optional<LunarDate> lunar = solarToLunar(day);
    EXPECT_TRUE(lunar.has_value()) << dayText(day);
    return lunar.value_or(LunarDate{});
}

// The festival days of a Gregorian year as the service dates them: the
// festivals of a regular month, and the eve of each lunar new year.
DayNames festivalsByTheService(std::int32_t year)
{
    const std::map<std::pair<int, int>, std::string> festivals{
        {{1, 1}, "春节"},    {{1, 15}, "元宵节"}, {{2, 2}, "二月二"}, {{5, 5}, "端午节"}, {{7, 7}, "七巧节"},
        {{8, 15}, "中秋节"}, {{9, 9}, "重阳节"},  {{12, 8}, "腊八节"}};
    DayNames days;
    for (const DateTime day : daysOfYear(year)) {
        const LunarDate lunar = lunarDateOf(day);
        const auto festival = festivals.find({lunar.month, lunar.day});
        if (!lunar.isLeap && festival != festivals.end()) {
            days.insert({dayText(day), festival->second});
        }
        const LunarDate next = lunarDateOf(day + 1);
        if (next.month == 1 && next.day == 1 && !next.isLeap) {
            days.insert({dayText(day), "除夕"});
        }
    }
    return days;
}

class IcsFestivals : public testing::TestWithParam<std::int32_t> { };

// 2009 has a leap fifth month, 2022 two 腊八: lunar 2021's in January and
// lunar 2022's on 30 December.
TEST_P(IcsFestivals, EveryFestivalOnTheServicesDate)
{
    const std::int32_t year = GetParam();
    const std::string text = std::to_string(year);
    const ParsedCalendar calendar = parse(icsOf({text}));
    EXPECT_EQ(dayNamesOf(eventsOfCategory(calendar, "农历节日")), festivalsByTheService(year));
}

INSTANTIATE_TEST_SUITE_P(Years, IcsFestivals, testing::Values(2025, 2009, 2022, 1881, 2060, 1880, 2061, 100, 1700, 2200));

// A leap month repeats its month's number but not its feast day.
TEST(IcsFestivals, ALeapMonthBringsNoSecondFestival)
{
    struct Case {
        const char* year;
        const char* regularDay;
        const char* leapDay;
        const char* name;
    };
    for (const Case& c : {Case{"2009", "2009-05-28", "2009-06-27", "端午节"},
                          Case{"2023", "2023-02-21", "2023-03-23", "二月二"}}) {
        const DayNames days = dayNamesOf(parse(icsOf({c.year})).events);
        EXPECT_EQ(days.count({c.regularDay, c.name}), 1u) << c.name;
        EXPECT_EQ(days.count({c.leapDay, c.name}), 0u) << c.name << " in the leap month";
    }
}

TEST(IcsFestivals, LabaTwiceIn2022)
{
    const DayNames days = dayNamesOf(parse(icsOf({"2022"})).events);
    EXPECT_EQ(days.count({"2022-01-10", "腊八节"}), 1u);
    EXPECT_EQ(days.count({"2022-12-30", "腊八节"}), 1u);
}

TEST(IcsFile, ParsesWithoutFaultAndHoldsTheYearsEvents)
{
    const ParsedCalendar calendar = parse(icsOf({"2025"}));
    EXPECT_EQ(calendar.errors, 0);
    EXPECT_TRUE(calendar.meetsRestrictions);
    // 24 terms; 腊八 and 除夕 of lunar 2024 in January; seven festivals of
    // lunar 2025, whose 腊八 and 除夕 come in 2026.
    ASSERT_EQ(calendar.events.size(), 24u + 2u + 7u);
    for (const ParsedEvent& event : calendar.events) {
        EXPECT_EQ(event.start.substr(0, 4), "2025") << event.uid;
        EXPECT_EQ(event.end, dayText(dayOfText(event.start) + 1)) << "an all-day event ends the next day";
    }
}

TEST(IcsFile, TwentyFourTermsOnTheServicesDaysWithTheirMoments)
{
    const std::vector<ParsedEvent> terms = eventsOfCategory(parse(icsOf({"2025"})), "节气");
    ASSERT_EQ(terms.size(), 24u);
    DayNames expected;
    for (std::int32_t n = 1; n <= 24; ++n) {
        const DateTime moment = solarTermMoment(2025, n);
        expected.insert({dayText(moment), solarTermNameOnDay(moment)});
        const auto term = std::find_if(terms.begin(), terms.end(), [&](const ParsedEvent& event) {
            return event.start == dayText(moment);
        });
        ASSERT_NE(term, terms.end()) << n;
        EXPECT_NE(term->description.find(dateTimeText(moment)), std::string::npos) << term->description;
        EXPECT_NE(term->description.find("UTC+8"), std::string::npos) << term->description;
    }
    EXPECT_EQ(dayNamesOf(terms), expected);
}

TEST(IcsFile, MonthStartsOnTheServicesFirstDays)
{
    const std::vector<ParsedEvent> starts = eventsOfCategory(parse(icsOf({"2025", "--months"})), "农历月首");
    std::set<std::string> expected;
    for (const DateTime day : daysOfYear(2025)) {
        if (lunarDateOf(day).day == 1) {
            expected.insert(dayText(day));
        }
    }
    std::set<std::string> written;
    for (const ParsedEvent& event : starts) {
        written.insert(event.start);
        const bool leap = event.summary.rfind("闰", 0) == 0;
        EXPECT_EQ(leap, event.start == "2025-07-25") << event.summary << " " << event.start;
    }
    EXPECT_EQ(starts.size(), written.size());
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(eventsOfCategory(parse(icsOf({"2025"})), "农历月首").empty()) << "only with --months";
}

std::vector<std::string> uidsOf(const std::string& text)
{
    std::vector<std::string> uids;
    for (const ParsedEvent& event : parse(text).events) {
        uids.push_back(event.uid);
    }
    return uids;
}

TEST(IcsUids, UniqueAndTheSameInAnotherProcess)
{
    const std::vector<std::string> uids = uidsOf(icsOf({"2025", "--months", "--holidays"}));
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());
    EXPECT_EQ(uidsOf(outputOfCommand(std::string{VARNADEL_CLI_PATH} + " ics 2025 --holidays --months")), uids);
}

// 2026: 国庆节 from Thursday 1 October to Wednesday 7, Saturday 10 October
// and Sunday 20 September worked; 春节 from 15 to 23 February.
TEST(IcsHolidays, RestDaysAndMakeUpWorkdaysOfTheAnnouncements)
{
    const ParsedCalendar calendar = parse(icsOf({"2026", "--holidays"}));
    EXPECT_EQ(calendar.errors, 0);
    const DayNames rest = dayNamesOf(eventsOfCategory(calendar, "放假"));
    const DayNames work = dayNamesOf(eventsOfCategory(calendar, "调休上班"));
    for (const char* day : {"2026-10-01", "2026-10-04", "2026-10-07", "2026-02-15", "2026-02-23"}) {
        EXPECT_EQ(rest.count({day, std::string{"休："} + (day[6] == '0' ? "国庆节" : "春节")}), 1u) << day;
    }
    EXPECT_EQ(work.count({"2026-10-10", "班：国庆节"}), 1u);
    EXPECT_EQ(work.count({"2026-09-20", "班：国庆节"}), 1u);
    EXPECT_EQ(rest.count({"2026-10-08", "休：国庆节"}), 0u);

    // Every day the data names, and no other, once.
    DayNames expected;
    for (const DateTime day : daysOfYear(2026)) {
        const DateTimeParts parts = partsOf(day);
        const std::optional<OfficialDay> official = officialDayOf({parts.year, parts.month, parts.day});
        if (official) {
            expected.insert({dayText(day), (official->kind == OfficialDayKind::rest ? "休：" : "班：") +
                                               std::string{official->holiday}});
        }
    }
    DayNames written = rest;
    written.insert(work.begin(), work.end());
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(eventsOfCategory(parse(icsOf({"2026"})), "放假").empty()) << "only with --holidays";
}

// Years past the announcements get no official days, and a line says so;
// the file is still written, with the days of the years covered.
TEST(IcsHolidays, YearsTheDataDoesNotCoverAreNamed)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> arguments{"ics", "2002", "--to", "2028", "--holidays"};
    ASSERT_EQ(runCli(arguments, out, err), 0);
    EXPECT_EQ(err.str(), "varnadel-cli: no official holidays for 2002..2003 and 2027..2028: the announcements "
                         "in the data cover 2004..2026\n");
    const ParsedCalendar calendar = parse(out.str());
    std::set<std::string> years;
    for (const ParsedEvent& event : eventsOfCategory(calendar, "放假")) {
        years.insert(event.start.substr(0, 4));
    }
    EXPECT_EQ(years.size(), 23u);
    EXPECT_EQ(*years.begin(), "2004");
    EXPECT_EQ(*years.rbegin(), "2026");

    std::ostringstream quiet;
    const std::vector<std::string_view> covered{"ics", "2026", "--holidays"};
    ASSERT_EQ(runCli(covered, out, quiet), 0);
    EXPECT_EQ(quiet.str(), "");
}

// Whether the text is whole UTF-8 characters: every lead byte followed by as
// many continuation bytes as it announces, none astray.
bool isWholeUtf8(const std::string& text)
{
    std::size_t expected = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuation = (byte & 0xC0U) == 0x80U;
        if (continuation != (expected > 0)) {
            return false;
        }
        if (continuation) {
            --expected;
        } else if (byte >= 0xF0U) {
            expected = 3;
        } else if (byte >= 0xE0U) {
            expected = 2;
        } else if (byte >= 0xC0U) {
            expected = 1;
        }
    }
    return expected == 0;
}

// Unfolded, a line may be any length; folded, none is longer than 75
// octets, each ends in CRLF, and no fold cuts a character in two.
TEST(IcsLines, CrlfEverywhereAndFoldedAt75OctetsBetweenCharacters)
{
    const std::string text = icsOf({"2025", "--months"});
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::size_t lines = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        ASSERT_NE(end, std::string::npos);
        ASSERT_GT(end, begin);
        EXPECT_EQ(text[end - 1], '\r') << "line " << lines;
        const std::string line = text.substr(begin, end - 1 - begin);
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_TRUE(isWholeUtf8(line)) << "a fold cuts a character: " << line;
        begin = end + 1;
        ++lines;
    }
    EXPECT_GT(lines, 200u);
}

TEST(IcsRange, EachYearOnceAndAsWhenAskedAlone)
{
    std::vector<std::string> alone;
    for (const std::string_view year : {"2024", "2025", "2026"}) {
        const std::vector<std::string> uids = uidsOf(icsOf({year, "--months"}));
        alone.insert(alone.end(), uids.begin(), uids.end());
    }
    const std::string range = icsOf({"2024", "--to", "2026", "--months"});
    EXPECT_EQ(uidsOf(range), alone);
    EXPECT_EQ(uidsOf(icsOf({"2024", "--months", "--to", "2026"})), alone) << "options in either order";
    std::size_t calendars = 0;
    for (std::size_t at = range.find("BEGIN:VCALENDAR"); at != std::string::npos;
         at = range.find("BEGIN:VCALENDAR", at + 1)) {
        ++calendars;
    }
    EXPECT_EQ(calendars, 1u);
}

// The first and the last year hold their terms and festivals, and every
// lunar event of the last year ends by 9999-12-31.
TEST(IcsRange, TermsAndFestivalsInTheFirstAndLastYear)
{
    for (const std::string year : {"0100", "9999"}) {
        const ParsedCalendar calendar = parse(icsOf({year, "--months"}));
        EXPECT_EQ(calendar.errors, 0) << year;
        EXPECT_EQ(eventsOfCategory(calendar, "节气").size(), 24u) << year;
        const std::vector<ParsedEvent> festivals = eventsOfCategory(calendar, "农历节日");
        EXPECT_EQ(dayNamesOf(festivals).count({dayText(lunarToSolar(std::stoi(year), 1, 1, false)), "春节"}), 1u)
            << year;
        for (const ParsedEvent& event : festivals) {
            EXPECT_EQ(event.start.substr(0, 4), year) << event.summary;
        }
    }
}

} // namespace
