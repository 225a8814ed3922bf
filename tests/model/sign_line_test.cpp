#include "model/sign_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The remembered days' names follow the sign line within the label's 25
// half-width characters: the holiday's name and then its mark give way to
// them, then the last names to a count, then all names; one long name is cut.
TEST(SignLineWithRememberedDays, NamesWhatFitsAndCountsTheRest)
{
    struct Case {
        const char* signLine;
        lunarcal::CivilDate date;
        std::vector<std::string> names;
        const char* line;
    };
    const Case cases[] = {
        {"天秤座  星期一", {2026, 10, 12}, {"妈妈生日"}, "天秤座  星期一 妈妈生日"},
        {"天秤座  星期六", {2026, 10, 10}, {"生日"}, "天秤座  星期六 班 生日"},
        {"天秤座  星期四", {2026, 10, 1}, {"生日"}, "天秤座  星期四 休 生日"},
        {"处女座  星期二", {2024, 9, 17}, {"妈妈生日"}, "处女座  星期二 妈妈生日"},
        {"天秤座  星期一", {2026, 10, 12}, {"爸爸", "妈妈"}, "天秤座  星期一 爸爸、妈妈"},
        {"天秤座  星期一", {2026, 10, 12}, {"爸爸", "妈妈", "外婆"}, "天秤座  星期一 爸爸等3个"},
        {"天秤座  星期一", {2026, 10, 12}, {"妈妈六十大寿"}, "天秤座  星期一 妈妈六十…"},
        {"天秤座  星期一", {2026, 10, 12}, {"妈妈六十大寿", "外婆"}, "天秤座  星期一 2个纪念日"},
        {"", {2099, 10, 12}, {"妈妈六十大寿", "外婆"}, "妈妈六十大寿、外婆"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(signLineWithHoliday(c.signLine, c.date, c.names), c.line) << c.line;
}

} // namespace
