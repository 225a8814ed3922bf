// Every era of resources/issued-calendar/reign-eras.tsv on its first and last
// day, both ways, and the days historians know.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/era_date_reading.h"
#include "engine/era_text.h"
#include "engine/reign_eras.h"
#include "issued_calendar_files.h"

namespace {

lunarcal::CivilDay dayOfIsoText(const std::string& text)
{
    return lunarcal::civilDayOf({std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))});
}

// "17/闰4/13" as the file writes an era's own date.
EraDate eraDateOfText(const std::string& text)
{
    const std::size_t firstSlash = text.find('/');
    const std::size_t secondSlash = text.find('/', firstSlash + 1);
    std::string month = text.substr(firstSlash + 1, secondSlash - firstSlash - 1);
    const bool isLeap = month.starts_with("闰");
    month = isLeap ? month.substr(std::string{"闰"}.size()) : month;
    return {std::stoi(text.substr(0, firstSlash)), std::stoi(month), isLeap, std::stoi(text.substr(secondSlash + 1))};
}

const ReignEra* eraOfRow(const issued::Row& row)
{
    const auto eras = reignEras();
    const auto found = std::find_if(eras.begin(), eras.end(), [&](const ReignEra& era) {
        return era.era == row.at("era") && lunarcal::civilDayOf(era.firstDay) == dayOfIsoText(row.at("first_day"));
    });
    return found == eras.end() ? nullptr : &*found;
}

// Two era ends that cejs dates by the era's own calendar, not the issued one
// the program reckons with: 大西's first day, its own 1/6/16, a month from
// where the issued months put that date (the README of
// resources/issued-calendar), and 永历's last day, its own 15/12/30, which
// the issued calendar's 29-day twelfth month lacks (that day is 康熙元年正月初一).
bool isReckonedOtherwise(const issued::Row& row, const std::string& end)
{
    return (row.at("dynasty") == "大西" && end == "first") || (row.at("era") == "永历" && end == "last");
}

TEST(ReignEras, EveryEraNamesItsFirstAndLastDayAsTheTableDoesBothWays)
{
    const std::vector<issued::Row> rows = issued::resourceRows("reign-eras.tsv");
    ASSERT_EQ(rows.size(), reignEras().size());
    for (const issued::Row& row : rows) {
        const ReignEra* era = eraOfRow(row);
        ASSERT_NE(era, nullptr) << row.at("era") << " " << row.at("first_day");
        for (const char* end : {"first", "last"}) {
            const lunarcal::CivilDay day = dayOfIsoText(row.at(std::string{end} + "_day"));
            const EraDate date = eraDateOfText(row.at(std::string{end} + "_date"));
            const std::vector<EraDay> named = eraDaysOf(day);
            const auto ofThisEra =
                std::find_if(named.begin(), named.end(), [&](const EraDay& eraDay) { return eraDay.era == era; });
            ASSERT_NE(ofThisEra, named.end()) << row.at("era") << " " << end;
            const std::string text = eraDayText({era, date});
            if (isReckonedOtherwise(row, end)) {
                EXPECT_NE(ofThisEra->date, date);
                EXPECT_FALSE(dayOfEraDateText(text).day.has_value());
                continue;
            }
            EXPECT_EQ(ofThisEra->date, date) << row.at("era") << " " << end << " day " << row.at(std::string{end} + "_day");
            EXPECT_EQ(dayOfEraDateText(text).day, day) << text << ": " << dayOfEraDateText(text).problem;
        }
    }
}

struct KnownDay {
    const char* written;
    lunarcal::CivilDate date;
    const char* mainEra;
};

TEST(ReignEras, DaysHistoriansKnow)
{
    const KnownDay days[] = {
        {"崇祯十七年三月十九", {1644, 4, 25}, "明崇祯十七年三月十九"},
        {"宣统三年八月十九", {1911, 10, 10}, "清宣统三年八月十九"},
        {"光绪三年五月初五", {1877, 6, 15}, "清光绪三年五月初五"},
        {"光绪二十七年正月初一", {1901, 2, 19}, "清光绪二十七年正月初一"},
        {"民国元年一月一日", {1912, 1, 1}, "清宣统三年十一月十三"},
        {"民国三十八年九月三十日", {1949, 9, 30}, "民国三十八年九月三十日"},
        {"洪武元年正月初一", {1368, 1, 28}, "明洪武元年正月初一"},
        {"顺治元年五月初一", {1644, 6, 5}, "清顺治元年五月初一"},
    };
    for (const KnownDay& known : days) {
        const lunarcal::CivilDay day = lunarcal::civilDayOf(known.date);
        EXPECT_EQ(dayOfEraDateText(known.written).day, day) << known.written;
        EXPECT_EQ(mainEraText(day), known.mainEra) << known.written;
    }
}

TEST(ReignEras, TheMainEraComesFirstAndTheOthersBesideIt)
{
    const std::vector<EraDay> fall = eraDaysOf(lunarcal::civilDayOf({1644, 4, 25}));
    std::vector<std::string> texts;
    for (const EraDay& eraDay : fall) {
        texts.push_back(eraDayText(eraDay));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"明崇祯十七年三月十九", "清顺治元年三月十九", "大顺永昌元年三月十九"}));

    const std::vector<EraDay> southernMing = eraDaysOf(lunarcal::civilDayOf({1650, 1, 1}));
    ASSERT_FALSE(southernMing.empty());
    EXPECT_EQ(southernMing.front().era->era, "顺治");
    EXPECT_GE(southernMing.size(), 3u);

    EXPECT_TRUE(eraDaysOf(lunarcal::civilDayOf({1949, 10, 1})).empty());
    EXPECT_TRUE(eraDaysOf(lunarcal::civilDayOf({1341, 1, 25})).empty());
    EXPECT_EQ(mainEraText(lunarcal::civilDayOf({2024, 2, 10})), "");
}

}  // namespace
