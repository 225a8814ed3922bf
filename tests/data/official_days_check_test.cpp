#include "data/official_days.h"
#include "data/workday.h"
#include "engine/date_time_parts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// The official days against data sets they are not built from, the check data
// beside this file (official_days/check-*.tsv, written with their source and
// licence by tools/holidays/build_official_days.py): on every day of the years
// each holds, off or worked as ours, except the days settled in
// official_days/check-differences.tsv, each with the notice that decides it.

namespace {

using lunarcal::CivilDate;

const std::string folder = VARNADEL_OFFICIAL_CHECK_DATA;

struct CheckData {
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::string> answers; // "off" or "worked"
};

std::tuple<std::int32_t, std::int32_t, std::int32_t> keyOf(const std::string& date)
{
    return {std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))};
}

std::vector<std::vector<std::string>> linesOf(const std::string& name)
{
    std::ifstream stream{folder + "/" + name};
    EXPECT_TRUE(stream.is_open()) << name;
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(stream, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream parts{line};
        for (std::string field; std::getline(parts, field, '\t');) {
            fields.push_back(field);
        }
        lines.push_back(fields);
    }
    return lines;
}

CheckData checkData(const std::string& source)
{
    CheckData data;
    for (const std::vector<std::string>& fields : linesOf("check-" + source + ".tsv")) {
        if (fields.size() == 3 && fields[0] == "years") {
            data.firstYear = std::stoi(fields[1]);
            data.lastYear = std::stoi(fields[2]);
        } else if (fields.size() == 2 && fields[0] != "date") {
            data.answers[keyOf(fields[0])] = fields[1];
        } else if (fields != std::vector<std::string>{"date", "day"}) {
            ADD_FAILURE() << "check-" << source << ".tsv: an unexpected line";
        }
    }
    return data;
}

struct Difference {
    std::string ours;
    std::string theirs;
    friend bool operator==(const Difference&, const Difference&) = default;
};

using Differences = std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, Difference>;

Differences settledDifferences(const std::string& source)
{
    Differences settled;
    for (const std::vector<std::string>& fields : linesOf("check-differences.tsv")) {
        EXPECT_EQ(fields.size(), 5u);
        if (fields.size() == 5 && fields[0] == source) {
            EXPECT_FALSE(fields[4].empty()) << fields[1] << ": a difference needs its reason";
            settled[keyOf(fields[1])] = {fields[2], fields[3]};
        }
    }
    return settled;
}

std::string weekdayAnswer(CivilDate date)
{
    const std::int32_t weekday = weekdayOf(makeDateTime(date.year, date.month, date.day));
    return weekday == 1 || weekday == 7 ? "off" : "worked";
}

std::string ourAnswer(CivilDate date)
{
    return workdayAnswer(date) == WorkdayAnswer::restDay ? "off" : "worked";
}

struct Source {
    std::string name;
    std::int32_t firstYear;
    std::int32_t lastYear;
};

void PrintTo(const Source& source, std::ostream* out)
{
    *out << source.name;
}

class IndependentData : public testing::TestWithParam<Source> { };

TEST_P(IndependentData, AgreesOnEveryDayButTheSettledOnes)
{
    const Source& source = GetParam();
    const CheckData data = checkData(source.name);
    ASSERT_EQ(data.firstYear, source.firstYear);
    ASSERT_EQ(data.lastYear, source.lastYear);
    Differences found;
    for (std::int32_t year = data.firstYear; year <= data.lastYear; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
                const CivilDate date{year, month, day};
                const auto listed = data.answers.find({year, month, day});
                const std::string theirs = listed == data.answers.end() ? weekdayAnswer(date) : listed->second;
                if (ourAnswer(date) != theirs) {
                    found[{year, month, day}] = {ourAnswer(date), theirs};
                }
            }
        }
    }
    const Differences settled = settledDifferences(source.name);
    for (const auto& [date, difference] : found) {
        const auto entry = settled.find(date);
        EXPECT_TRUE(entry != settled.end() && entry->second == difference)
            << std::get<0>(date) << '-' << std::get<1>(date) << '-' << std::get<2>(date) << ": ours "
            << difference.ours << ", theirs " << difference.theirs << ", not settled";
    }
    for (const auto& [date, difference] : settled) {
        EXPECT_TRUE(found.contains(date)) << std::get<0>(date) << '-' << std::get<1>(date) << '-'
                                          << std::get<2>(date) << " is settled but no longer differs";
    }
}

INSTANTIATE_TEST_SUITE_P(CheckData, IndependentData,
                         testing::Values(Source{"chinese-days", 2004, 2026}, Source{"chinese-holidays", 2016, 2020},
                                         Source{"workalendar", 2018, 2023}),
                         [](const testing::TestParamInfo<Source>& info) {
                             std::string name;
                             for (const char letter : info.param.name) {
                                 if (std::isalnum(static_cast<unsigned char>(letter))) {
                                     name += letter;
                                 }
                             }
                             return name;
                         });

} // namespace
