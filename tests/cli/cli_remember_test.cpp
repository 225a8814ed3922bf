// varnadel-cli remember, upcoming and ics --remembered, as a user runs them:
// the built program on a folder of its own, at a fixed date.

#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawnp below, so each spawned env process inherits the test's own environment,
// and env then adds XDG_DATA_HOME.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Every cli call runs at this instant through fixClock, so next dates and day counts are fixed.
// For example, 2024-09-10 is 教师节 itself, so upcoming shows it 0 days away.
constexpr const char* today = "2024-09-10 12:00:00";

// getline splits on tabs, so "a\tb" gives two fields. A trailing empty field is dropped, and an
// empty line gives no fields at all.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream input(line);
    for (std::string field; std::getline(input, field, '\t');)
        fields.push_back(field);
    return fields;
}

// Each test gets a fresh XDG_DATA_HOME under /tmp. Its days folder is dataHome/varnadel/days and
// is not created here, so the program or the test itself must create it.
class RememberCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array, and it is
        // read back only after the call succeeds.
        char pattern[] = "/tmp/varnadel-remember-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dataHome = pattern;
        folder = dataHome / "varnadel" / "days";
    }

    // Write permission comes back first because a test may leave the folder at 0500, and
    // remove_all could not then delete the files inside it.
    void TearDown() override
    {
        ::chmod(folder.c_str(), 0700);
        fs::remove_all(dataHome);
    }

    // Runs the built program, or a copy named by program, with this test's data folder and the
    // fixed clock. beforeStart is passed to runChild as is; the read-only test uses it to become
    // nobody.
    ChildResult cli(std::vector<std::string> arguments, std::function<void()> beforeStart = {},
                    const std::string& program = VARNADEL_CLI_PATH) const
    {
        ChildRun run;
        run.arguments = {program};
        run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
        run.environment = {"XDG_DATA_HOME=" + dataHome.string()};
        run.beforeStart = std::move(beforeStart);
        fixClock(run, today);
        return runChild(run);
    }

    // Prepends remember add and expects exactly 37 bytes of output. The first 36 are kept as the
    // UID that list prints in its first field and that remove takes.
    std::string added(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"remember", "add"});
        const ChildResult result = cli(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.output.size(), 37u) << result.output;
        return result.output.substr(0, 36);
    }

    // The names are sorted so comparisons do not depend on directory order. The directory iterator
    // throws if the folder does not exist.
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dataHome;
    fs::path folder;
};

TEST_F(RememberCommand, AddedDaysAreListedWithTheirRuleAndNextDateAndRemovedByUid)
{
    const std::string mother = added({"妈妈生日", "--lunar", "8", "15", "--since", "1960"});
    const std::string leap = added({"闰四月", "--lunar", "4", "30", "--leap", "--since", "2020"});
    const std::string leapDay = added({"闰日", "--solar", "2", "29"});
    const ChildResult list = cli({"remember", "list"});
    ASSERT_EQ(list.exitCode, 0) << list.errors;
    const std::vector<std::string> lines = linesOf(list.output);
    std::set<std::vector<std::string>> fields;
    for (const std::string& line : lines)
        fields.insert(fieldsOf(line));
    // The leap day was added without --since, so its rule shows the clock's year 2024. 2024-02-29
    // has already passed and 2025 has no February 29, so its next date is 2025-02-28.
    const std::set<std::vector<std::string>> expected{
        {mother, "妈妈生日", "农历八月十五（1960年起）", "2024-09-17"},
        // 2025 has no leap month 4; month 4 of 2025 has 29 days.
        {leap, "闰四月", "农历闰四月三十（2020年起）", "2025-05-26"},
        {leapDay, "闰日", "公历2月29日（2024年起）", "2025-02-28"}};
    EXPECT_EQ(fields, expected);

    // Removing by UID deletes that day's file as well, so both the list and the folder drop from
    // three to two.
    EXPECT_EQ(cli({"remember", "remove", leap}).exitCode, 0);
    EXPECT_EQ(linesOf(cli({"remember", "list"}).output).size(), 2u);
    EXPECT_EQ(filesInFolder().size(), 2u);
}

TEST_F(RememberCommand, UpcomingListsTheNextDaysSoonestFirstWithTheirLunarDate)
{
    added({"中秋", "--lunar", "8", "15"});
    added({"教师节", "--solar", "9", "10"});
    // 2024-12-01 is 82 days after the fixed date (20 + 31 + 30 + 1), which puts it outside the
    // default window. With --days 400 it appears, and some days recur within the window, giving
    // five lines.
    added({"远", "--solar", "12", "1"});
    const ChildResult result = cli({"upcoming"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "2024-09-10\t星期二\t0\t教师节\t八月初八\n"
                             "2024-09-17\t星期二\t7\t中秋\t八月十五\n");
    EXPECT_EQ(linesOf(cli({"upcoming", "--days", "400"}).output).size(), 5u);
}

// One rejected call: its arguments, and a fragment the single error line must contain.
struct BadInput {
    std::vector<std::string> arguments;
    const char* message;
};

TEST_F(RememberCommand, BadInputExits2WithOneLineAndWritesNothing)
{
    const std::vector<BadInput> cases{
        {{"remember"}, "remember takes add NAME"},
        {{"remember", "add", "x"}, "needs --lunar MONTH DAY or --solar MONTH DAY"},
        {{"remember", "add", "x", "--lunar", "13", "1"}, "month 13 does not exist"},
        {{"remember", "add", "x", "--lunar", "1", "31"}, "lunar month 1 has no day 31"},
        {{"remember", "add", "x", "--solar", "4", "31"}, "Gregorian month 4 has no day 31"},
        {{"remember", "add", "x", "--solar", "1", "1", "--leap"}, "never a leap month"},
        {{"remember", "add", "x", "--solar", "1", "1", "--lunar", "1", "1"}, "one of --lunar and --solar"},
        {{"remember", "add", "x", "--lunar", "1"}, "--lunar needs a MONTH and a DAY"},
        {{"remember", "add", "x", "--lunar", "1", "1", "--since", "99"}, "first year 99 is outside"},
        {{"remember", "add", "", "--lunar", "1", "1"}, "the name is empty"},
        {{"remember", "add", "  ", "--lunar", "1", "1"}, "the name is empty"},
        {{"remember", "add", "\u3000", "--lunar", "1", "1"}, "the name is empty"},
        {{"remember", "add", "a\nb", "--lunar", "1", "1"}, "control character"},
        {{"remember", "add", "\xff", "--lunar", "1", "1"}, "not UTF-8"},
        {{"remember", "remove", "nothing"}, "no remembered day has the UID 'nothing'"},
        {{"upcoming", "--days", "0"}, "--days takes a number of days"},
        {{"ics", "2024", "--remembered", "--remembered"}, "--remembered is given twice"},
    };
    for (const BadInput& bad : cases) {
        const ChildResult result = cli(bad.arguments);
        EXPECT_EQ(result.exitCode, 2) << bad.message;
        EXPECT_EQ(linesOf(result.errors).size(), 1u) << result.errors;
        EXPECT_NE(result.errors.find(bad.message), std::string::npos) << result.errors;
        // The folder is either never made or left empty, so a rejected call writes no day file.
        EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder)) << bad.message;
    }
}

// A folder that is a file, or a link to a synced folder not mounted, is no
// empty folder: every command that reads the days fails with one line, and
// none answers as though there were no days.
TEST_F(RememberCommand, AFolderThatCannotBeReadExits1WithOneLineNamingIt)
{
    // Only the parent is made here; each case then creates the folder path itself, as a plain file
    // or as a dangling link.
    fs::create_directories(folder.parent_path());
    const std::vector<std::pair<std::function<void()>, std::string>> folders{
        {[&] { std::ofstream(folder) << "x"; }, "it is not a folder"},
        {[&] { fs::create_symlink("/media/none/days", folder); },
         folder.string() + " is a link to /media/none/days, which does not exist"},
    };
    for (const auto& [make, why] : folders) {
        // This removes what the previous case left at the path before the next form is made.
        fs::remove_all(folder);
        make();
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"remember", "list"}, {"upcoming"}, {"ics", "2024", "--remembered"}, {"remember", "remove", "x"}}) {
            const ChildResult result = cli(command);
            EXPECT_EQ(result.exitCode, 1) << command[0] << ' ' << why;
            EXPECT_EQ(result.output, "") << command[0];
            // The message is the folder path followed by the reason. Exit code 1 keeps these
            // failures apart from bad arguments, which exit with 2.
            EXPECT_EQ(result.errors, "varnadel-cli: cannot read the folder " + folder.string() + ": " + why + "\n");
        }
    }
}

// A FIFO among the day files would hold a reader forever: it is named and
// passed over.
TEST_F(RememberCommand, AFifoAmongTheFilesIsNamedAndPassedOver)
{
    added({"中秋", "--lunar", "8", "15"});
    // The FIFO is named with .ics, so its name alone makes it look like a day file. Opening it for
    // reading would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((folder / "x.ics").c_str(), 0600), 0);
    const ChildResult result = cli({"remember", "list"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(linesOf(result.output).size(), 1u) << result.output;
    EXPECT_EQ(result.errors, "varnadel-cli: skipped " + (folder / "x.ics").string() + ": not a regular file\n");
}

TEST_F(RememberCommand, ACorruptFileIsNamedOnceByEachCommandAndLeftAsItIs)
{
    const std::string kept = added({"中秋", "--lunar", "8", "15"});
    std::ofstream(folder / "broken.ics") << "not a calendar";
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"remember", "list"}, {"upcoming"}, {"ics", "2024", "--remembered"}, {"remember", "remove", kept}}) {
        const ChildResult result = cli(command);
        EXPECT_EQ(result.exitCode, 0) << command[0];
        EXPECT_EQ(result.errors, "varnadel-cli: skipped " + (folder / "broken.ics").string() +
                                     ": not an iCalendar file\n");
    }
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"broken.ics"});
    std::ifstream input(folder / "broken.ics");
    std::string content;
    std::getline(input, content);
    EXPECT_EQ(content, "not a calendar");
}

// The build may lie in a folder only its owner can enter (a clone in a
// mktemp -d folder): another user runs copies of varnadel-cli and the program
// it starts for iCalendar files, laid out beside each other as in the build.
class ProgramCopies {
public:
    // The ics program's path is taken relative to the cli's folder. Each ".." in it moves the cli
    // copy one folder deeper, so both copies stay under root_. For example, "../tools/x" puts the
    // cli at root_/up/varnadel-cli and x at root_/tools/x.
    ProgramCopies()
    {
        char pattern[] = "/tmp/varnadel-programs-XXXXXX";
        EXPECT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        const fs::path built = fs::path(VARNADEL_CLI_PATH);
        const fs::path ics = fs::path(VARNADEL_CLI_ICS_PATH);
        const fs::path icsFromCli = fs::relative(ics, built.parent_path());
        // As deep as the ics program's path climbs, so that it stays inside.
        fs::path cliFolder = root_;
        for (const fs::path& part : icsFromCli)
            if (part == "..")
                cliFolder /= "up";
        cli_ = cliFolder / built.filename();
        fs::create_directories(cli_.parent_path());
        fs::create_directories((cli_.parent_path() / icsFromCli).parent_path());
        fs::copy_file(built, cli_);
        fs::copy_file(ics, cli_.parent_path() / icsFromCli);
        // mkdtemp creates root_ as 0700, so every folder is opened to 0755 for nobody to enter.
        // The recursive iterator skips root_ itself, which is why root_ gets its own chmod
        // afterwards.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_directory())
                ::chmod(entry.path().c_str(), 0755);
        ::chmod(root_.c_str(), 0755);
    }
    ~ProgramCopies() { fs::remove_all(root_); }

    std::string cli() const { return cli_.string(); }

private:
    fs::path root_;
    fs::path cli_;
};

TEST_F(RememberCommand, AReadOnlyFolderExits1WithOneLineAndChangesNothing)
{
    const ProgramCopies programs;
    const std::string kept = added({"中秋", "--lunar", "8", "15"});
    // At 0500 the owner can list and enter the folder but cannot create or delete files in it.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    // Root writes into a read-only folder: the program runs as nobody.
    constexpr uid_t nobody = 65534;
    // Root ignores permission bits, so as root the paths are handed to nobody. Nobody, as their
    // owner, is then still refused writes by the 0500 mode.
    if (::geteuid() == 0) {
        for (const fs::path& path : {dataHome, dataHome / "varnadel", folder, folder / (kept + ".ics")})
            ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
    }
    // This runs in the child before the program starts. The group is set before the user, because
    // after setuid the process can no longer change its group. Exit code 99 marks a failed drop of
    // privileges, which the exit-code check then reports.
    const auto asUser = [] {
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(99);
    };
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"remember", "add", "new", "--solar", "1", "1"}, {"remember", "remove", kept}}) {
        // The copies are used because nobody may be unable to enter the folder that holds the
        // build.
        const ChildResult result = cli(command, asUser, programs.cli());
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_EQ(linesOf(result.errors).size(), 1u) << result.errors;
        EXPECT_NE(result.errors.find("Permission denied"), std::string::npos) << result.errors;
        EXPECT_EQ(result.output, "");
        // Neither the refused add nor the refused remove changes the folder's contents.
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{kept + ".ics"});
    }
}

TEST_F(RememberCommand, ManyAddsAtOnceLoseNothing)
{
    // Sixteen processes add days to the same folder at the same time.
    constexpr int adders = 16;
    std::vector<pid_t> children;
    const std::string environment = "XDG_DATA_HOME=" + dataHome.string();
    for (int n = 0; n < adders; ++n) {
        const std::string name = "day" + std::to_string(n);
        std::vector<std::string> words{"env", environment, VARNADEL_CLI_PATH, "remember", "add", name, "--lunar", "1", "1"};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        // The processes are spawned directly rather than through runChild, so all sixteen run at
        // once. env sets XDG_DATA_HOME because the spawn passes the test's own environment.
        ASSERT_EQ(::posix_spawnp(&child, "env", nullptr, nullptr, argv.data(), environ), 0);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::string> names;
    for (const std::string& line : linesOf(cli({"remember", "list"}).output))
        names.insert(fieldsOf(line).at(1));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(adders));
    // As many files as adders means no partly written file was left behind.
    EXPECT_EQ(filesInFolder().size(), static_cast<std::size_t>(adders)) << "no part file is left";
}

TEST_F(RememberCommand, IcsRememberedWritesEachDayOfTheYearsWithAStableUid)
{
    const std::string uid = added({"腊八", "--lunar", "12", "8", "--since", "2000"});
    const ChildResult first = cli({"ics", "2025", "--to", "2026", "--remembered"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // 腊八 of lunar 2024 falls on 2025-01-07, of 2025 on 2026-01-26.
    for (const std::string& expected : std::vector<std::string>{"UID:" + uid + "-2024\r\nDTSTAMP:", "DTSTART;VALUE=DATE:20250107\r\n",
                                       "UID:" + uid + "-2025\r\n", "DTSTART;VALUE=DATE:20260126\r\n",
                                       "SUMMARY:腊八\r\nDESCRIPTION:农历腊月初八\r\nCATEGORIES:纪念日\r\n"})
        EXPECT_NE(first.output.find(expected), std::string::npos) << expected;
    // The UID suffix is the lunar year. 腊八 of lunar 2026 falls after 2026, outside the --to year,
    // so no event carries -2026.
    EXPECT_EQ(first.output.find(uid + "-2026"), std::string::npos);
}

TEST_F(RememberCommand, Python3IcalendarWithDateutilFindsEveryFormOfDayOnItsDays)
{
    const std::string mother = added({"妈妈生日", "--lunar", "8", "15", "--since", "1960"});
    const std::string leap = added({"闰月", "--lunar", "4", "30", "--leap", "--since", "2020"});
    const std::string leapDay = added({"闰日", "--solar", "2", "29", "--since", "2000"});
    ChildRun run;
    // An outside reader parses the day files in the folder and lists the days that fall between
    // these two dates.
    run.arguments = {"/usr/bin/python3", VARNADEL_PYTHON_READER, folder.string(), "2027-01-01", "2028-12-31"};
    const ChildResult result = runChild(run);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = linesOf(result.output);
    // 中秋 2027 and 2028; leap month 4 is missing in both years, so its
    // day 30 falls on the last day of the regular month 4.
    std::vector<std::string> expected{mother + "\t2027-09-15\t妈妈生日", mother + "\t2028-10-03\t妈妈生日",
                                      leap + "\t2027-06-04\t闰月",     leap + "\t2028-05-23\t闰月",
                                      leapDay + "\t2027-02-28\t闰日",  leapDay + "\t2028-02-29\t闰日"};
    // The reader's lines are compared as they come, so this test requires the reader to print them
    // in sorted order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

} // namespace
