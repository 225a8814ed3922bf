#include "cli_icalendar.h"

#include <gtest/gtest.h>

#include <libical/ical.h>
#include <memory>
#include <string>

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

constexpr std::time_t stamp = 1735689600; // 2025-01-01 00:00:00 UTC

std::string calendarWith(const CalendarEvent& event)
{
    return icalendarHead() + icalendarEvent(event, stamp) + icalendarTail();
}

std::string unfolded(std::string text)
{
    for (std::size_t at = text.find("\r\n "); at != std::string::npos; at = text.find("\r\n ", at)) {
        text.erase(at, 3);
    }
    return text;
}

TEST(IcalendarEvent, TextValuesAreEscapedAndReadBackWhole)
{
    const CalendarEvent event{EventKind::festival, lunarcal::civilDayOf({2025, 1, 29}),
                              "festival-2025-01-01@varnadel", "春节; 初一, 拜年", "a\\b\nc"};
    const std::string text = calendarWith(event);
    EXPECT_NE(unfolded(text).find("SUMMARY:春节\\; 初一\\, 拜年\r\n"), std::string::npos) << text;
    EXPECT_NE(unfolded(text).find("DESCRIPTION:a\\\\b\\nc\r\n"), std::string::npos) << text;

    const Component calendar{icalparser_parse_string(text.c_str())};
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    icalcomponent* const vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(vevent, nullptr);
    EXPECT_STREQ(icalcomponent_get_summary(vevent), event.summary.c_str());
    EXPECT_STREQ(icalcomponent_get_description(vevent), event.description.c_str());
    EXPECT_STREQ(icalcomponent_get_uid(vevent), event.uid.c_str());
}

struct DayCase {
    lunarcal::CivilDate day;
    const char* start;
    const char* end; // nullptr: no DTEND
};

void PrintTo(const DayCase& c, std::ostream* out)
{
    *out << c.start;
}

class IcalendarEventDays : public testing::TestWithParam<DayCase> { };

// Dates run over the whole range of four-digit years, past libical's own
// limit of 3000 for its time values.
TEST_P(IcalendarEventDays, AllDayFromTheDayToTheNext)
{
    const DayCase c = GetParam();
    const CalendarEvent event{EventKind::solarTerm, lunarcal::civilDayOf(c.day), "term@varnadel", "冬至", ""};
    const std::string text = calendarWith(event);
    EXPECT_NE(text.find(std::string{"\r\nDTSTART;VALUE=DATE:"} + c.start + "\r\n"), std::string::npos)
        << text;
    if (c.end != nullptr) {
        EXPECT_NE(text.find(std::string{"\r\nDTEND;VALUE=DATE:"} + c.end + "\r\n"), std::string::npos)
            << text;
    } else {
        EXPECT_EQ(text.find("DTEND"), std::string::npos) << text;
    }
    const Component calendar{icalparser_parse_string(text.c_str())};
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0) << text;
    EXPECT_EQ(icalrestriction_check(calendar.get()), 1) << text;
    EXPECT_EQ(text.find("DESCRIPTION"), std::string::npos) << "an empty text is left out";
}

INSTANTIATE_TEST_SUITE_P(Days, IcalendarEventDays,
                         testing::Values(DayCase{{100, 1, 1}, "01000101", "01000102"},
                                         DayCase{{2024, 2, 29}, "20240229", "20240301"},
                                         DayCase{{3000, 12, 31}, "30001231", "30010101"},
                                         DayCase{{9999, 12, 31}, "99991231", nullptr}));

TEST(IcalendarEvent, StampedInUtcAndFreeTime)
{
    const CalendarEvent event{EventKind::monthStart, lunarcal::civilDayOf({2025, 7, 25}), "month@varnadel",
                              "闰六月小", ""};
    const std::string text = icalendarEvent(event, stamp);
    EXPECT_EQ(text.rfind("BEGIN:VEVENT\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nDTSTAMP:20250101T000000Z\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nTRANSP:TRANSPARENT\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nCATEGORIES:农历月首\r\n"), std::string::npos) << text;
}

TEST(IcalendarHeadAndTail, MakeOneCalendarAroundTheEvents)
{
    const std::string head = icalendarHead();
    EXPECT_EQ(head.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << head;
    EXPECT_NE(head.find("\r\nVERSION:2.0\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nPRODID:"), std::string::npos) << head;
    EXPECT_EQ(head.find("END:"), std::string::npos) << head;
    EXPECT_EQ(icalendarTail(), "END:VCALENDAR\r\n");
}

} // namespace
