// varnadel-cli era both ways, the era field of days and today, and Julian
// dates in days.

#include "cli_call.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct EraCall {
    std::vector<std::string_view> arguments;
    const char* output;
};

void PrintTo(const EraCall& call, std::ostream* out)
{
    for (const std::string_view argument : call.arguments) {
        *out << argument << " ";
    }
}

class CliEra : public testing::TestWithParam<EraCall> {};

TEST_P(CliEra, PrintsOneLine)
{
    const Outcome result = run(GetParam().arguments);
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, std::string{GetParam().output} + "\n");
    EXPECT_TRUE(result.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CliEra,
    testing::Values(EraCall{{"era", "光绪三年五月初五"}, "1877-06-15\t星期五\t己未日"},
                    EraCall{{"era", "1877-06-15"}, "清光绪三年五月初五"},
                    EraCall{{"era", "崇祯十七年三月十九"}, "1644-04-25\t星期一\t丁未日"},
                    EraCall{{"era", "1644-04-25"}, "明崇祯十七年三月十九\t清顺治元年三月十九\t大顺永昌元年三月十九"},
                    EraCall{{"era", "宣统三年八月十九"}, "1911-10-10\t星期二\t癸丑日"},
                    EraCall{{"era", "1911-10-10"}, "清宣统三年八月十九"},
                    EraCall{{"era", "民国元年一月一日"}, "1912-01-01\t星期一\t丙子日"},
                    // Before the reform, the date historians write is named too.
                    EraCall{{"era", "万历元年正月初一"}, "1573-02-12\t星期一\t壬午日\t儒略历 1573-02-02"},
                    EraCall{{"era", "1573-02-02", "--julian"}, "明万历元年正月初一"},
                    EraCall{{"era", "--julian", "1582-10-15"}, "明万历十年九月十九"},
                    EraCall{{"era", "1582-10-15"}, "明万历十年九月十九"}));

TEST(CliEraBad, OneLineAndExitCodeTwoNamingWhy)
{
    const std::pair<std::vector<std::string_view>, const char*> calls[] = {
        {{"era", "光绪三十五年五月初五"}, "光绪 has no 三十五年"},
        {{"era", "光绪三年闰五月初一"}, "光绪三年 has no 闰五月"},
        {{"era", "光绪三年四月三十"}, "光绪三年四月 has 29 days"},
        {{"era", "光绪三年"}, "not an era date"},
        {{"era"}, "era takes"},
        {{"era", "光绪三年五月初五", "1877-06-15"}, "era takes"},
        {{"era", "光绪三年五月初五", "--julian"}, "--julian"},
        {{"era", "1582-10-10", "--julian"}, "1582-10-10"},
        {{"era", "1877-02-30"}, "1877-02-30"},
        {{"era", "0099-01-01"}, "99"},
        {{"days", "1582-10-01", "1582-10-10", "--julian"}, "1582-10-10"},
        {{"days", "1500-02-29", "1500-03-01"}, "1500-02-29"},
        {{"days", "1500-02-28", "1500-03-01", "--gregorian"}, "--julian"},
    };
    for (const auto& [arguments, named] : calls) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.code, 2) << named;
        EXPECT_TRUE(result.out.empty()) << named;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
    }
}

TEST(CliEraBad, ADayNoEraHoldsExitsThree)
{
    for (const std::string_view date : {"1949-10-01", "1341-01-25"}) {
        const Outcome result = run({"era", date});
        EXPECT_EQ(result.code, 3) << date;
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find(date), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

std::vector<std::string> linesOfListing(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string firstAndLastField(const std::string& line)
{
    return line.substr(0, line.find('\t')) + " " + line.substr(line.rfind('\t') + 1);
}

// The reform as historians write it: Julian 1582-10-04, then Gregorian
// 1582-10-15; a Julian leap day the Gregorian calendar lacks.
TEST(CliDaysJulian, DatesBeforeTheReformAreJulian)
{
    const Outcome reform = run({"days", "1582-10-03", "1582-10-16", "--julian"});
    ASSERT_EQ(reform.code, 0) << reform.err;
    EXPECT_EQ(linesOfListing(reform.out),
              (std::vector<std::string>{"date\tlunar_year\tlunar_month\tlunar_day\tleap\tyear_pillar\tmonth_pillar\t"
                                        "day_pillar\tzodiac\tsolar_term\tcell_text\tofficer\tmansion\tera",
                                        linesOfListing(run({"days", "1582-10-13", "1582-10-13"}).out)[1].replace(5, 5, "10-03"),
                                        linesOfListing(run({"days", "1582-10-14", "1582-10-14"}).out)[1].replace(5, 5, "10-04"),
                                        linesOfListing(run({"days", "1582-10-15", "1582-10-15"}).out)[1],
                                        linesOfListing(run({"days", "1582-10-16", "1582-10-16"}).out)[1]}));

    const Outcome leapDay = run({"days", "1500-02-29", "1500-02-29", "--julian"});
    ASSERT_EQ(leapDay.code, 0) << leapDay.err;
    EXPECT_EQ(firstAndLastField(linesOfListing(leapDay.out).at(1)), "1500-02-29 明弘治十三年二月初一");
}

TEST(CliDaysEra, TheLastFieldIsTheMainEra)
{
    const Outcome result = run({"days", "1949-09-30", "1949-10-01"});
    ASSERT_EQ(result.code, 0) << result.err;
    const std::vector<std::string> lines = linesOfListing(result.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(firstAndLastField(lines[1]), "1949-09-30 民国三十八年九月三十日");
    EXPECT_EQ(firstAndLastField(lines[2]), "1949-10-01 ");
}

TEST(CliTodayEra, TheEraFieldNamesTheDay)
{
    EXPECT_EQ(run({"today", "--date", "1911-10-10", "--format", "{date} {era}"}).out, "1911-10-10 清宣统三年八月十九\n");
    EXPECT_EQ(run({"today", "--date", "2024-02-10", "--format", "[{era}]"}).out, "[]\n");
}

}  // namespace
