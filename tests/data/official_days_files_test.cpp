#include "data/official_days_files.h"
#include "data/official_days_text.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using lunarcal::CivilDate;

struct BadText {
    std::string text;
    std::int32_t line;
    std::string what; // a part of the message
};

void PrintTo(const BadText& bad, std::ostream* out)
{
    *out << testing::PrintToString(bad.text);
}

class OfficialDaysTextRefuses : public testing::TestWithParam<BadText> { };

TEST_P(OfficialDaysTextRefuses, NamingTheFirstLineThatDoesNotHold)
{
    const auto read = readOfficialDaysText(GetParam().text);
    const auto* problem = std::get_if<OfficialDaysTextProblem>(&read);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->line, GetParam().line);
    EXPECT_NE(problem->what.find(GetParam().what), std::string::npos) << problem->what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OfficialDaysTextRefuses,
    testing::Values(BadText{"", 1, "no years line"}, BadText{"# only a comment\n", 1, "no years line"},
                    BadText{"2027-01-01\t休\t元旦\n", 1, "before the years line"},
                    BadText{"years\t2027\n", 1, "expected: years"},
                    BadText{"years\t2028\t2027\n", 1, "expected: years"},
                    BadText{"years\t2027\t2027\nyears\t2028\t2028\n", 2, "a second years line"},
                    BadText{"years\t2027\t2027\n2027-02-30\t休\t春节\n", 2, "not a date"},
                    BadText{"years\t2027\t2027\n2027-1-01\t休\t元旦\n", 2, "not a date"},
                    BadText{"years\t2027\t2027\n2028-01-01\t休\t元旦\n", 2, "outside the years"},
                    BadText{"years\t2027\t2027\n2027-01-02\t休\t元旦\n2027-01-01\t休\t元旦\n", 3, "not after"},
                    BadText{"years\t2027\t2027\n2027-01-01\t休\t元旦\n2027-01-01\t休\t元旦\n", 3, "not after"},
                    BadText{"years\t2027\t2027\n2027-01-01\t放\t元旦\n", 2, "neither 休 nor 班"},
                    BadText{"years\t2027\t2027\n2027-02-05\t班\t春节\n", 2, "not a Saturday or a Sunday"},
                    BadText{"years\t2027\t2027\n2027-01-01\t休\t\n", 2, "name is missing"},
                    BadText{"years\t2027\t2027\n2027-01-01 休 元旦\n", 2, "expected: the date"}));

// A years line claims every year in it: a year without a single rest day of
// its 元旦 or 春节 would be held as known and answer "workday" through its
// holidays, so the file is refused, naming the years line and the year.
INSTANTIATE_TEST_SUITE_P(
    ClaimedYears, OfficialDaysTextRefuses,
    testing::Values(BadText{"years\t2027\t2028\n2027-01-01\t休\t元旦\n", 1,
                            "2028 is on the years line, but no rest day of its 元旦 or 春节 is listed"},
                    BadText{"years\t2004\t2027\n2027-01-01\t休\t元旦\n", 1, "2004 is on the years line"},
                    BadText{"# renewed\n\nyears\t2028\t2028\n2028-10-02\t休\t国庆节\n", 3,
                            "2028 is on the years line"},
                    BadText{"years\t2027\t2027\n2027-02-06\t班\t春节\n", 1, "2027 is on the years line"},
                    BadText{"years\t2027\t2027\n", 1, "2027 is on the years line"}));

// A name is written to terminals and into JSON: bytes that are not UTF-8 and
// control characters (C0, DEL, C1, the line separators) are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, OfficialDaysTextRefuses,
    testing::Values(
        BadText{"years\t2027\t2027\n2027-01-01\t休\t\xff\xfe\n", 2, "the holiday's name is not UTF-8 text"},
        BadText{"years\t2027\t2027\n2027-01-01\t休\t\xe5\x85\n", 2, "not UTF-8"}, // cut short
        BadText{"years\t2027\t2027\n2027-01-01\t休\t\xc0\xaf\n", 2, "not UTF-8"}, // overlong
        BadText{"years\t2027\t2027\n2027-01-01\t休\t\xed\xa0\x80\n", 2, "not UTF-8"}, // a surrogate
        BadText{"years\t2027\t2027\n2027-01-01\t休\t\x1b[31m元旦\n", 2,
                "the holiday's name holds the control character U+001B"},
        BadText{"years\t2027\t2027\n2027-01-01\t休\t元\x7f旦\n", 2, "control character U+007F"},
        BadText{"years\t2027\t2027\n2027-01-01\t休\t元旦\xc2\x85\n", 2, "control character U+0085"},
        BadText{"years\t2027\t2027\n2027-01-01\t休\t元旦\xe2\x80\xa8\n", 2, "control character U+2028"},
        BadText{"years\t2027\t2027\n2027-01-01\t休\t元旦\r\r\n", 2, "control character U+000D"}));

TEST(OfficialDaysText, ReadsTheBuiltInFormatWithCommentsAndWindowsLineEnds)
{
    const auto read = readOfficialDaysText("# 2027\r\nyears\t2027\t2028\r\ndate\tday\tholiday\r\n\r\n"
                                           "2027-01-01\t休\t元旦\r\n2027-02-06\t班\t春节\r\n"
                                           "2028-01-01\t休\t元旦\r\n2028-10-01\t休\t国庆节");
    const auto* text = std::get_if<OfficialDaysText>(&read);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->years.first, 2027);
    EXPECT_EQ(text->years.last, 2028);
    EXPECT_EQ(text->yearsLine, 2);
    ASSERT_EQ(text->days.size(), 4u);
    EXPECT_EQ(text->days[1].date, (CivilDate{2027, 2, 6}));
    EXPECT_EQ(text->days[1].kind, OfficialDayKind::makeUpWork);
    EXPECT_EQ(text->days[3].holiday, "国庆节");
}

TEST(OfficialDaysFiles, AFileAddsAYearAndTheBuiltInYearsStay)
{
    const TemporaryFolder folder;
    const fs::path file = folder.write("official-days.tsv", "years\t2027\t2027\n2027-01-01\t休\t元旦\n"
                                                           "2027-02-06\t班\t春节\n");
    const LoadedOfficialDays loaded = loadOfficialDays({file});
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_TRUE(loaded.warnings.empty()) << "adding a year replaces nothing built in";
    EXPECT_TRUE(loaded.store.covers(2027));
    EXPECT_EQ(loaded.store.dayOf({2027, 2, 6})->kind, OfficialDayKind::makeUpWork);
    EXPECT_EQ(loaded.store.sourceOf(2027), file.string());
    EXPECT_EQ(loaded.store.dayOf({2026, 10, 1})->holiday, "国庆节");
    EXPECT_EQ(loaded.store.sourceOf(2026), "");
    const std::vector<OfficialYears> ranges = loaded.store.yearRanges();
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges.front().last, 2027);
}

// A year in a file is taken whole: the built-in days of that year that the
// file does not list are ordinary days now, and the file is named with a
// warning.
TEST(OfficialDaysFiles, AFileReplacesAWholeYear)
{
    const TemporaryFolder folder;
    const fs::path file = folder.write("official-days.tsv",
                                       "years\t2026\t2026\n2026-01-01\t休\t元旦\n2026-10-02\t休\t国庆节\n");
    const LoadedOfficialDays loaded = loadOfficialDays({file});
    EXPECT_TRUE(loaded.problems.empty());
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_EQ(problemText(loaded.warnings[0]),
              file.string() + ":1: warning: replaces the built-in days of 2026");
    EXPECT_FALSE(loaded.store.dayOf({2026, 10, 1}));
    EXPECT_TRUE(loaded.store.dayOf({2026, 10, 2}));
    EXPECT_EQ(loaded.store.daysOfYear(2026).size(), 2u);
    EXPECT_EQ(loaded.store.sourceOf(2026), file.string());
    EXPECT_EQ(loaded.store.dayOf({2025, 10, 1})->holiday, "国庆节") << "the other years stay";
}

TEST(OfficialDaysFiles, ALaterFileWinsTheYearsBothCover)
{
    const TemporaryFolder folder;
    const fs::path system = folder.write("system.tsv", "years\t2027\t2028\n2027-01-01\t休\t元旦\n2028-01-01\t休\t元旦\n");
    const fs::path user =
        folder.write("user.tsv", "years\t2027\t2027\n2027-02-08\t休\t春节\n2027-10-01\t休\t国庆节\n");
    const LoadedOfficialDays loaded = loadOfficialDays({system, user});
    EXPECT_FALSE(loaded.store.dayOf({2027, 1, 1}));
    EXPECT_TRUE(loaded.store.dayOf({2027, 10, 1}));
    EXPECT_EQ(loaded.store.sourceOf(2028), system.string());
}

TEST(OfficialDaysFiles, TheWarningNamesTheBuiltInYearsReplacedOnTheYearsLine)
{
    const auto read = readOfficialDaysText("# 2025 to 2027\nyears\t2025\t2027\n2025-01-01\t休\t元旦\n"
                                           "2026-01-01\t休\t元旦\n2027-01-01\t休\t元旦\n");
    const auto* text = std::get_if<OfficialDaysText>(&read);
    ASSERT_NE(text, nullptr);
    const std::optional<OfficialDaysFileProblem> warning = builtInYearsWarning("f.tsv", *text);
    ASSERT_TRUE(warning);
    EXPECT_EQ(problemText(*warning), "f.tsv:2: warning: replaces the built-in days of 2025..2026");
}

// The years line of a file once claimed the built-in years it did not list
// and wiped them: now such a file is refused and the built-in data stays.
TEST(OfficialDaysFiles, AFileClaimingYearsItDoesNotListIsIgnoredAndTheBuiltInYearsStay)
{
    const TemporaryFolder folder;
    const fs::path file = folder.write("official-days.tsv", "years\t2004\t2027\n2027-02-08\t休\t春节\n");
    const LoadedOfficialDays loaded = loadOfficialDays({file});
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_EQ(problemText(loaded.problems[0]),
              file.string() + ":1: 2004 is on the years line, but no rest day of its 元旦 or 春节 is listed");
    EXPECT_TRUE(loaded.warnings.empty());
    EXPECT_FALSE(loaded.store.covers(2027));
    EXPECT_EQ(loaded.store.dayOf({2004, 1, 1})->holiday, "元旦");
    EXPECT_EQ(loaded.store.sourceOf(2004), "");
}

TEST(OfficialDaysFiles, ABadFileIsNamedOnceAndIgnoredWhole)
{
    const TemporaryFolder folder;
    const fs::path bad = folder.write("official-days.tsv", "years\t2026\t2027\n2026-10-01\t休\t国庆节\n"
                                                          "2027-02-31\t休\t春节\n2027-13-01\t休\t春节\n");
    const LoadedOfficialDays loaded = loadOfficialDays({bad, bad.parent_path() / "not-there.tsv"});
    ASSERT_EQ(loaded.problems.size(), 1u) << "one message, for the first bad line only";
    EXPECT_EQ(problemText(loaded.problems[0]),
              bad.string() + ":3: 2027-02-31 is not a date of the form YYYY-MM-DD");
    EXPECT_FALSE(loaded.store.covers(2027));
    EXPECT_EQ(loaded.store.dayOf({2026, 10, 7})->holiday, "国庆节") << "the built-in data still answers";
}

TEST(OfficialDaysFiles, AFileNotThereIsSkippedSilentlyAFolderIsNamed)
{
    const TemporaryFolder folder;
    const fs::path absent = folder.write("x", "").parent_path() / "absent.tsv";
    const OfficialDaysFile notThere = readOfficialDaysFile(absent);
    EXPECT_FALSE(notThere.text);
    EXPECT_FALSE(notThere.problem);
    const OfficialDaysFile aFolder = readOfficialDaysFile(absent.parent_path());
    ASSERT_TRUE(aFolder.problem);
    EXPECT_EQ(aFolder.problem->line, 0);
}

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value == nullptr ? unsetenv(name) : setenv(name, value, 1);
    }
    ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(OfficialDaysPlaces, SystemFoldersFirstTheUsersLastRelativeOnesIgnored)
{
    const EnvironmentVariable dataHome{"XDG_DATA_HOME", "/home/u/data"};
    const EnvironmentVariable configDirs{"XDG_CONFIG_DIRS", "/etc/xdg"};
    const EnvironmentVariable dataDirs{"XDG_DATA_DIRS", "/usr/local/share:relative:/usr/share"};
    const std::vector<fs::path> expected{"/usr/share/varnadel/official-days.tsv",
                                         "/usr/local/share/varnadel/official-days.tsv",
                                         "/etc/xdg/varnadel/official-days.tsv",
                                         "/home/u/data/varnadel/official-days.tsv"};
    EXPECT_EQ(officialDaysPlaces(), expected);
}

TEST(OfficialDaysPlaces, DefaultsOfTheBaseDirectories)
{
    const EnvironmentVariable dataHome{"XDG_DATA_HOME", nullptr};
    const EnvironmentVariable home{"HOME", "/home/u"};
    const EnvironmentVariable configDirs{"XDG_CONFIG_DIRS", ""};
    const EnvironmentVariable dataDirs{"XDG_DATA_DIRS", nullptr};
    const std::vector<fs::path> expected{"/usr/share/varnadel/official-days.tsv",
                                         "/usr/local/share/varnadel/official-days.tsv",
                                         "/etc/xdg/varnadel/official-days.tsv",
                                         "/home/u/.local/share/varnadel/official-days.tsv"};
    EXPECT_EQ(officialDaysPlaces(), expected);
}

} // namespace
