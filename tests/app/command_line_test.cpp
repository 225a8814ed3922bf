#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLineTest, NoArgumentsOpenTheWindow)
{
    EXPECT_EQ(readCommandLine({}).action, CommandLine::Action::OpenWindow);
}

TEST(CommandLineTest, HelpWinsWhereverItStands)
{
    for (const Arguments& arguments : {Arguments{"--help"}, Arguments{"-h"},
                                       Arguments{"--pdf", "a.pdf", "--help"}, Arguments{"--bad", "-h"}})
        EXPECT_EQ(readCommandLine(arguments).action, CommandLine::Action::ShowHelp) << arguments.front();
}

TEST(CommandLineTest, APdfAloneIsOneMonthFromToday)
{
    const CommandLine command = readCommandLine({"--pdf", "sheet.pdf"});
    ASSERT_EQ(command.action, CommandLine::Action::WritePdf);
    EXPECT_EQ(command.pdf.file, "sheet.pdf");
    EXPECT_EQ(command.pdf.months, 1);
    EXPECT_FALSE(command.pdf.from.has_value());
    EXPECT_EQ(command.pdf.paper, SheetPaper::A4);
    EXPECT_FALSE(command.pdf.landscape);
    EXPECT_FALSE(command.pdf.pagePerMonth);
}

TEST(CommandLineTest, APagePerMonthStandsAloneBesideTheOtherOptions)
{
    const CommandLine command =
        readCommandLine({"--page-per-month", "--pdf", "year.pdf", "--months", "12", "--landscape"});
    ASSERT_EQ(command.action, CommandLine::Action::WritePdf);
    EXPECT_TRUE(command.pdf.pagePerMonth);
    EXPECT_TRUE(command.pdf.landscape);
    EXPECT_EQ(command.pdf.months, 12);
    EXPECT_EQ(command.pdf.file, "year.pdf");
}

TEST(CommandLineTest, ThePaperIsNamedAndLandscapeStandsAlone)
{
    for (const auto& [name, paper] : {std::pair{"A3", SheetPaper::A3}, {"A4", SheetPaper::A4},
                                      {"A5", SheetPaper::A5}, {"Letter", SheetPaper::Letter}}) {
        const CommandLine command = readCommandLine({"--landscape", "--pdf", "s.pdf", "--paper", name});
        ASSERT_EQ(command.action, CommandLine::Action::WritePdf) << name;
        EXPECT_EQ(command.pdf.paper, paper) << name;
        EXPECT_TRUE(command.pdf.landscape);
        EXPECT_EQ(command.pdf.file, "s.pdf");
    }
}

TEST(CommandLineTest, TheOptionsMayComeInAnyOrder)
{
    const CommandLine command = readCommandLine({"--from", "2024-01", "--months", "12", "--pdf", "year.pdf"});
    ASSERT_EQ(command.action, CommandLine::Action::WritePdf);
    EXPECT_EQ(command.pdf.file, "year.pdf");
    EXPECT_EQ(command.pdf.months, 12);
    EXPECT_EQ(command.pdf.from, (SheetMonth{2024, 1}));
}

TEST(CommandLineTest, EverySheetSizeOfTheListIsAccepted)
{
    for (const int months : {1, 2, 4, 6, 8, 10, 12}) {
        const CommandLine command = readCommandLine({"--pdf", "s.pdf", "--months", std::to_string(months)});
        EXPECT_EQ(command.action, CommandLine::Action::WritePdf) << months;
        EXPECT_EQ(command.pdf.months, months);
    }
}

TEST(CommandLineTest, SheetsThatEndInTheCalendarsLastMonthAreAccepted)
{
    for (const auto& [from, months] : {std::pair{"9999-03", "10"}, {"9999-06", "12"}, {"9999-12", "1"}}) {
        const CommandLine command = readCommandLine({"--pdf", "s.pdf", "--from", from, "--months", months});
        EXPECT_EQ(command.action, CommandLine::Action::WritePdf) << from << ' ' << months << command.problem;
    }
}

TEST(CommandLineTest, MonthsOfTheCalendarsWholeSpanAreAccepted)
{
    for (const auto& [text, month] : {std::pair{"100-1", SheetMonth{100, 1}},
                                      {"0999-09", {999, 9}},
                                      {"9999-12", {9999, 12}},
                                      {"2024-1", {2024, 1}}}) {
        const CommandLine command = readCommandLine({"--pdf", "s.pdf", "--from", text});
        ASSERT_EQ(command.action, CommandLine::Action::WritePdf) << text;
        EXPECT_EQ(command.pdf.from, month) << text;
    }
}

struct Refused {
    Arguments arguments;
    const char* named; // a word the one-line problem must contain
};

void PrintTo(const Refused& refused, std::ostream* out)
{
    for (const std::string& argument : refused.arguments)
        *out << '\'' << argument << "' ";
}

class RefusedCommandLineTest : public ::testing::TestWithParam<Refused> { };

TEST_P(RefusedCommandLineTest, IsRefusedWithAOneLineProblemThatNamesIt)
{
    const CommandLine command = readCommandLine(GetParam().arguments);
    EXPECT_EQ(command.action, CommandLine::Action::Refuse);
    EXPECT_NE(command.problem.find(GetParam().named), std::string::npos) << command.problem;
    EXPECT_EQ(command.problem.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arguments, RefusedCommandLineTest,
                         ::testing::Values(Refused{{"--print"}, "--print"},
                                           Refused{{"sheet.pdf"}, "sheet.pdf"}, Refused{{"--pdf"}, "--pdf"},
                                           Refused{{"--pdf", ""}, "--pdf"},
                                           Refused{{"--pdf", "--months", "4"}, "--pdf"},
                                           Refused{{"--pdf", "a.pdf", "--pdf", "b.pdf"}, "twice"},
                                           Refused{{"--pdf", "a.pdf", "--months"}, "--months"},
                                           Refused{{"--pdf", "a.pdf", "--months", "3"}, "'3'"},
                                           Refused{{"--pdf", "a.pdf", "--months", "0"}, "--months"},
                                           Refused{{"--pdf", "a.pdf", "--months", "012"}, "--months"},
                                           Refused{{"--pdf", "a.pdf", "--months", "-2"}, "--months"},
                                           Refused{{"--pdf", "a.pdf", "--months", "twelve"}, "--months"},
                                           Refused{{"--pdf", "a.pdf", "--from", "2024"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "2024-13"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "2024-00"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "99-05"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "10000-01"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "2024-05-01"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "+2024-05"}, "--from"},
                                           Refused{{"--pdf", "a.pdf", "--from", "9999-06", "--months", "10"},
                                                   "7 months remain"},
                                           Refused{{"--pdf", "a.pdf", "--from", "9999-12", "--months", "2"},
                                                   "1 month remains"},
                                           Refused{{"--pdf", "a.pdf", "--months", "\n"}, "'\\n'"},
                                           Refused{{"--months", "12"}, "--pdf"},
                                           Refused{{"--from", "2024-01"}, "--pdf"},
                                           Refused{{"--landscape"}, "--pdf"},
                                           Refused{{"--pdf", "a.pdf", "--paper", "a4"}, "'a4'"},
                                           Refused{{"--pdf", "a.pdf", "--paper", "B5"}, "--paper"},
                                           Refused{{"--pdf", "a.pdf", "--paper"}, "--paper"},
                                           Refused{{"--pdf", "a.pdf", "--landscape", "--landscape"}, "twice"},
                                           Refused{{"--pdf", "a.pdf", "--landscape", "yes"}, "'yes'"},
                                           Refused{{"--page-per-month"}, "--pdf"},
                                           Refused{{"--pdf", "a.pdf", "--page-per-month", "--page-per-month"},
                                                   "twice"},
                                           Refused{{"--pdf", "a.pdf", "--page-per-month", "12"}, "'12'"}));

TEST(CommandLineTest, TheUsageTellsEveryOption)
{
    const std::string usage = usageText();
    for (const char* option :
         {"--pdf FILE", "--months N", "--from YYYY-MM", "--paper SIZE", "--landscape", "--page-per-month", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
