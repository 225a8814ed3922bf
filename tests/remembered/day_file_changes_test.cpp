// Single occurrences that other calendars removed or moved: read from the
// file's EXDATEs and overrides, and kept or dropped when the program changes
// the day.

#include "remembered/day_file.h"
#include "remembered/day_occurrence.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using lunarcal::CivilDay;
using lunarcal::civilDayOf;

constexpr std::time_t changeStamp = 1'700'000'000;
const DayRule midAutumn{DayCalendar::lunar, 8, 15, false, 1960};

std::string dateText(CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

CivilDay dayOf(std::int32_t year)
{
    return occurrenceIn(midAutumn, year).value();
}

std::string overrideOf(CivilDay ruleDay, const std::string& lines)
{
    return "BEGIN:VEVENT\r\nUID:mum\r\nDTSTAMP:20240101T000000Z\r\nRECURRENCE-ID;VALUE=DATE:" + dateText(ruleDay) +
        "\r\n" + lines + "END:VEVENT\r\n";
}

// 妈妈生日 as the program wrote it, then changed on a phone: 2027's removed,
// 2028's moved two days on and renamed, 2029's cancelled, 2030's moved
// under its own name, one EXDATE on a day that is none of its days; the
// master event carries `sequence` when it is not empty.
std::string changedOnAPhone(const std::string& sequence)
{
    std::string text = newDayFileText({"mum", "妈妈生日", midAutumn}, changeStamp).value();
    const std::string master = "EXDATE;VALUE=DATE:" + dateText(dayOf(2027)) + "," + dateText(dayOf(2027) + 1) +
        "\r\n" + (sequence.empty() ? "" : "SEQUENCE:" + sequence + "\r\n");
    text.insert(text.find("END:VEVENT"), master);
    const std::string overrides =
        overrideOf(dayOf(2028), "DTSTART;VALUE=DATE:" + dateText(dayOf(2028) + 2) + "\r\nSUMMARY:妈妈生日（周末过）\r\n") +
        overrideOf(dayOf(2029), "DTSTART;VALUE=DATE:" + dateText(dayOf(2029)) + "\r\nSUMMARY:妈妈生日\r\n"
                                "STATUS:CANCELLED\r\n") +
        overrideOf(dayOf(2030), "DTSTART;VALUE=DATE:" + dateText(dayOf(2030) - 1) + "\r\nSUMMARY:妈妈生日\r\n");
    text.insert(text.find("END:VCALENDAR"), overrides);
    return text;
}

TEST(DayFileChanges, RemovedMovedAndCancelledOccurrencesAreReadByYear)
{
    const DayFileReading reading = readDayFile(changedOnAPhone(""));
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    const std::vector<OccurrenceChange> expected{{2027, std::nullopt, ""},
                                                 {2028, dayOf(2028) + 2, "妈妈生日（周末过）"},
                                                 {2029, std::nullopt, ""},
                                                 {2030, dayOf(2030) - 1, ""}};
    EXPECT_EQ(reading.day->changes, expected);
    EXPECT_EQ(reading.day->rule, midAutumn);
    EXPECT_EQ(reading.day->name, "妈妈生日");
}

TEST(DayFileChanges, AnExdateOutweighsAnOverrideOfItsYearAndOverridesOfNoDayAreIgnored)
{
    std::string text = changedOnAPhone("");
    text.insert(text.find("END:VCALENDAR"),
                overrideOf(dayOf(2027), "DTSTART;VALUE=DATE:" + dateText(dayOf(2027) + 3) + "\r\n") +
                    overrideOf(dayOf(2031) + 1, "DTSTART;VALUE=DATE:" + dateText(dayOf(2031) + 5) + "\r\n"));
    const DayFileReading reading = readDayFile(text);
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    ASSERT_EQ(reading.day->changes.size(), 4u);
    EXPECT_EQ(reading.day->changes[0], (OccurrenceChange{2027, std::nullopt, ""}));
}

std::string sequenceOf(const std::string& text)
{
    const std::size_t at = text.find("\r\nSEQUENCE:");
    return at == std::string::npos ? "" : text.substr(at + 11, text.find("\r\n", at + 2) - at - 11);
}

TEST(DayFileChanges, EachChangeInTheProgramRaisesTheSequence)
{
    const std::string first = newDayFileText({"mum", "妈妈生日", midAutumn}, changeStamp).value();
    EXPECT_EQ(sequenceOf(first), "");
    const std::string once = changedDayFileText({"mum", "母亲生日", midAutumn}, changeStamp, first).value();
    EXPECT_EQ(sequenceOf(once), "1");
    const std::string again = changedDayFileText({"mum", "妈妈生日", midAutumn}, changeStamp, once).value();
    EXPECT_EQ(sequenceOf(again), "2");
    EXPECT_EQ(sequenceOf(changedDayFileText({"mum", "x", midAutumn}, changeStamp, changedOnAPhone("7")).value()), "8");
    EXPECT_EQ(sequenceOf(changedDayFileText({"mum", "x", midAutumn}, changeStamp, changedOnAPhone("2147483647")).value()),
              "2147483647")
        << "never past the largest an integer holds";
}

TEST(DayFileChanges, ARenameKeepsEveryChangeAndRenamesTheOverridesThatHadTheOldName)
{
    const std::string renamed = changedDayFileText({"mum", "母亲生日", midAutumn}, changeStamp, changedOnAPhone("")).value();
    const DayFileReading reading = readDayFile(renamed);
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    const std::vector<OccurrenceChange> expected{{2027, std::nullopt, ""},
                                                 {2028, dayOf(2028) + 2, "妈妈生日（周末过）"},
                                                 {2029, std::nullopt, ""},
                                                 {2030, dayOf(2030) - 1, ""}};
    EXPECT_EQ(reading.day->changes, expected);
    EXPECT_EQ(renamed.find("SUMMARY:妈妈生日\r\n"), std::string::npos) << renamed;
    EXPECT_EQ(renamed.find(dateText(dayOf(2027) + 1)), std::string::npos) << "the EXDATE of no day is dropped";
}

TEST(DayFileChanges, AnotherRuleDropsTheChangesThatNameNoneOfItsDays)
{
    // Day 16 from 2028 on: 2027 is before its first year, and no day of it
    // is a day of day 15.
    const DayRule sixteenth{DayCalendar::lunar, 8, 16, false, 2028};
    const std::string text = changedDayFileText({"mum", "妈妈生日", sixteenth}, changeStamp, changedOnAPhone("")).value();
    const DayFileReading reading = readDayFile(text);
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    EXPECT_EQ(reading.day->changes, std::vector<OccurrenceChange>{});
    EXPECT_EQ(text.find("EXDATE"), std::string::npos) << text;
    EXPECT_EQ(text.find("RECURRENCE-ID"), std::string::npos) << text;
}

TEST(DayFileChanges, AChangedRuleKeepsTheChangesOfTheDaysItStillHas)
{
    // From 2029 on: 2029's and 2030's days are still its days.
    const DayRule later{DayCalendar::lunar, 8, 15, false, 2029};
    const DayFileReading reading =
        readDayFile(changedDayFileText({"mum", "妈妈生日", later}, changeStamp, changedOnAPhone("")).value());
    ASSERT_TRUE(reading.day.has_value()) << reading.problem;
    const std::vector<OccurrenceChange> expected{{2029, std::nullopt, ""}, {2030, dayOf(2030) - 1, ""}};
    EXPECT_EQ(reading.day->changes, expected);
}

TEST(DayFileChanges, AnOlderVersionsFileIsRewrittenInTheNewFormWhenChanged)
{
    const std::string older = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Varnadel//remembered days//ZH\r\n"
                              "BEGIN:VEVENT\r\nUID:mum\r\nDTSTAMP:20200101T000000Z\r\n"
                              "DTSTART;VALUE=DATE:19600905\r\nDTEND;VALUE=DATE:19600906\r\n"
                              "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTHDAY=15;BYMONTH=8;SKIP=BACKWARD\r\n"
                              "SUMMARY:妈妈生日\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const std::string text = changedDayFileText({"mum", "母亲生日", midAutumn}, changeStamp, older).value();
    EXPECT_EQ(text.find("\r\nRRULE"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nX-VARNADEL-RRULE:"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nRDATE;VALUE=DATE:" + dateText(dayOf(2027)) + "\r\n"), std::string::npos) << text;
    EXPECT_EQ(readDayFile(text).day, (RememberedDay{"mum", "母亲生日", midAutumn}));
}

} // namespace
