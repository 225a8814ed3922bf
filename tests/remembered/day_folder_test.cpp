// The folder of remembered days on real files: what is added is read back,
// a file that cannot be read is named once and left alone, and a write that
// fails leaves the folder as it was.

#include "remembered/day_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::time_t stamp = 1'700'000'000;

class DayFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/varnadel-days-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        folder = root / "varnadel" / "days";
    }

    void TearDown() override
    {
        ::chmod(folder.c_str(), 0700);
        fs::remove_all(root);
    }

    static std::string contentOf(const fs::path& file)
    {
        std::ifstream input(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << input.rdbuf();
        return bytes.str();
    }

    std::vector<std::string> namesInFolder() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    fs::path folder;
};

const RememberedDay birthday{"0f0e0d0c-0b0a-4908-8706-050403020100", "外婆生日", {DayCalendar::lunar, 3, 3, false, 1930}};

TEST_F(DayFolderTest, AnAddedDayIsReadBackFromItsOwnFileNamedByItsUid)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    const DayFolderReading reading = readDayFolder(folder);
    ASSERT_EQ(reading.days.size(), 1u);
    EXPECT_EQ(reading.days[0].day, birthday);
    EXPECT_EQ(reading.days[0].file, folder / (birthday.uid + ".ics"));
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{birthday.uid + ".ics"}) << "no part file is left";
}

TEST_F(DayFolderTest, AChangeKeepsTheFileAndARemovalRemovesOnlyIt)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    RememberedDay other = birthday;
    other.uid = newDayUid();
    ASSERT_EQ(addDay(folder, other, stamp), std::nullopt);
    StoredDay stored = readDayFolder(folder).days.at(0);
    RememberedDay changed = stored.day;
    changed.name = "外公生日";
    ASSERT_EQ(changeDay(stored, changed, stamp), std::nullopt);
    DayFolderReading reading = readDayFolder(folder);
    ASSERT_EQ(reading.days.size(), 2u);
    EXPECT_EQ(reading.days[0].day, changed);
    ASSERT_EQ(removeDay(reading.days[0]), std::nullopt);
    reading = readDayFolder(folder);
    ASSERT_EQ(reading.days.size(), 1u);
    EXPECT_NE(reading.days[0].day.uid, changed.uid);
}

TEST_F(DayFolderTest, AFileThatCannotBeReadIsNamedOnceSkippedAndNeverRewritten)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    const fs::path corrupt = folder / "corrupt.ics";
    std::ofstream(corrupt) << "BEGIN:VCALENDAR\r\ngarbage";
    const DayFolderReading reading = readDayFolder(folder);
    ASSERT_EQ(reading.days.size(), 1u);
    EXPECT_EQ(reading.problems, std::vector<std::string>{"skipped " + corrupt.string() + ": not an iCalendar file"});
    EXPECT_NE(changeDay({birthday, corrupt}, birthday, stamp), std::nullopt);
    EXPECT_EQ(contentOf(corrupt), "BEGIN:VCALENDAR\r\ngarbage");
}

TEST_F(DayFolderTest, AMissingFolderHoldsNoDaysAndNoProblem)
{
    const DayFolderReading reading = readDayFolder(folder);
    EXPECT_TRUE(reading.days.empty());
    EXPECT_TRUE(reading.problems.empty());
}

// The problem addDay reports for a new day, asked as a user who is not root
// (root writes into a read-only folder): in a child that becomes nobody.
std::string problemOfAddingAsUser(const fs::path& root, const fs::path& folder)
{
    constexpr uid_t nobody = 65534;
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    if (::geteuid() == 0) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            static_cast<void>(::chown(entry.path().c_str(), nobody, nobody));
        static_cast<void>(::chown(root.c_str(), nobody, nobody));
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(1);
        const StoreOutcome problem = addDay(folder, {newDayUid(), "new", {}}, stamp);
        const std::string text = problem ? storeProblemText(*problem) : "written";
        static_cast<void>(::write(channel[1], text.data(), text.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

TEST_F(DayFolderTest, AReadOnlyFolderRefusesTheNewDayAndKeepsItsFiles)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    const std::string problem = problemOfAddingAsUser(root, folder);
    EXPECT_NE(problem.find("Permission denied"), std::string::npos) << problem;
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{birthday.uid + ".ics"});
}

TEST_F(DayFolderTest, AWriteCutShortLeavesTheOldFileWholeAndNoPartFile)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    const StoredDay stored = readDayFolder(folder).days.at(0);
    const std::string before = contentOf(stored.file);
    RememberedDay longer = birthday;
    longer.name = std::string(4000, 'x');
    // A size limit cuts the write short as a full disk would.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const StoreOutcome problem = changeDay(stored, longer, stamp);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_NE(problem, std::nullopt);
    EXPECT_EQ(problem->failure, StoreFailure::notWritten);
    EXPECT_EQ(problem->path, stored.file);
    EXPECT_EQ(problem->systemReason, "File too large");
    EXPECT_EQ(contentOf(stored.file), before);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{birthday.uid + ".ics"});
}

TEST_F(DayFolderTest, AnAddNeverReplacesAFileOfTheSameName)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    const std::string before = contentOf(folder / (birthday.uid + ".ics"));
    RememberedDay same = birthday;
    same.name = "another";
    EXPECT_NE(addDay(folder, same, stamp), std::nullopt);
    EXPECT_EQ(contentOf(folder / (birthday.uid + ".ics")), before);
}

TEST_F(DayFolderTest, TheFolderFollowsXdgDataHomeOrTheHomeFolder)
{
    const char* const home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(rememberedDaysFolder(), fs::path{"/data/home/varnadel/days"});
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(rememberedDaysFolder(), fs::path{"/home/someone/.local/share/varnadel/days"});
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(rememberedDaysFolder(), fs::path{"/home/someone/.local/share/varnadel/days"});
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(DayUid, IsARandomUuidEachTime)
{
    const std::string first = newDayUid();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4');
    EXPECT_NE(first, newDayUid());
}

} // namespace

// Files no reader may wait on or be brought down by, beside a good day that
// is still read: each is skipped and named, the reading returns at once.
TEST_F(DayFolderTest, FilesThatCouldStopTheReaderAreSkippedAndNamed)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    ASSERT_EQ(::mkfifo((folder / "fifo.ics").c_str(), 0600), 0);
    // 300,000 levels of components ran libical's recursion out of stack.
    std::string nested = "BEGIN:VCALENDAR\r\n";
    for (int level = 0; level < 300'000; ++level)
        nested += "BEGIN:VEVENT\r\nUID:x\r\n";
    std::ofstream(folder / "large.ics", std::ios::binary) << nested;
    std::string nineDeep = "BEGIN:VCALENDAR\r\n";
    for (int level = 0; level < 8; ++level)
        nineDeep += "begin:X-PART\r\n";
    std::ofstream(folder / "nine.ics", std::ios::binary) << nineDeep;
    fs::create_symlink(folder / "nowhere", folder / "dangling.ics");

    const DayFolderReading reading = readDayFolder(folder);
    ASSERT_EQ(reading.days.size(), 1u);
    EXPECT_EQ(reading.days[0].day, birthday);
    EXPECT_EQ(reading.folderProblem, std::nullopt);
    const auto skipped = [&](const std::string& name, const std::string& why) {
        return "skipped " + (folder / name).string() + ": " + why;
    };
    EXPECT_EQ(reading.problems, (std::vector<std::string>{
                                    skipped("dangling.ics", "No such file or directory"),
                                    skipped("fifo.ics", "not a regular file"),
                                    skipped("large.ics", "larger than 1 MiB"),
                                    skipped("nine.ics", "its components are nested more than 8 deep"),
                                }));
}

// A folder that cannot be listed is a problem of its own, never an empty
// folder; one not made yet is simply empty.
TEST_F(DayFolderTest, AFolderThatCannotBeReadIsAProblemNamingWhy)
{
    fs::create_directories(root / "varnadel");
    struct Case {
        const char* what;
        std::function<void()> make;
        std::optional<FolderProblem> expected;
    };
    const fs::path link = folder;
    const std::vector<Case> cases{
        {"not made", [] {}, std::nullopt},
        {"a file", [&] { std::ofstream(folder) << "x"; }, FolderProblem{FolderProblem::Kind::notAFolder, folder}},
        {"a link to an unmounted folder", [&] { fs::create_symlink("/media/none/days", link); },
         FolderProblem{FolderProblem::Kind::danglingLink, folder, {}, link, "/media/none/days"}},
        {"beside a dangling link", [&] { fs::create_symlink("/media/none", root / "varnadel" / "x"); },
         std::nullopt},
        {"a link loop", [&] { fs::create_symlink(folder, folder); },
         FolderProblem{FolderProblem::Kind::unreadable, folder, "Too many levels of symbolic links"}},
    };
    for (const Case& one : cases) {
        fs::remove_all(root / "varnadel");
        fs::create_directories(root / "varnadel");
        one.make();
        const DayFolderReading reading = readDayFolder(folder);
        EXPECT_EQ(reading.folderProblem, one.expected) << one.what;
        EXPECT_TRUE(reading.days.empty()) << one.what;
    }

    fs::remove_all(root / "varnadel");
    fs::create_symlink("/media/none", root / "varnadel");
    const std::optional<FolderProblem> underLink = readDayFolder(folder).folderProblem;
    ASSERT_TRUE(underLink.has_value());
    EXPECT_EQ(folderProblemText(*underLink), "cannot read the folder " + folder.string() + ": " +
                                                 (root / "varnadel").string() +
                                                 " is a link to /media/none, which does not exist");
}

// A reader that keeps what it parsed must still see every change: a file
// rewritten in place with as many bytes, a file removed, files added in
// slices only once they are all read.
TEST_F(DayFolderTest, AReaderThatKeepsItsParsesSeesEveryChange)
{
    ASSERT_EQ(addDay(folder, birthday, stamp), std::nullopt);
    DayFolderReader reader;
    ASSERT_EQ(reader.read(folder).days.size(), 1u);

    const fs::path file = folder / (birthday.uid + ".ics");
    std::string text = contentOf(file);
    const std::size_t name = text.find("外婆生日");
    ASSERT_NE(name, std::string::npos);
    text.replace(name, std::string("外婆生日").size(), "外公生日");
    {
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        inPlace << text;
    }
    std::vector<StoredDay> days = reader.read(folder).days;
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day.name, "外公生日");

    for (const char* uid : {"a", "b", "c"})
        ASSERT_EQ(addDay(folder, {uid, uid, {DayCalendar::gregorian, 5, 1, false, 2000}}, stamp), std::nullopt);
    EXPECT_EQ(reader.readSome(folder, 2), std::nullopt);
    const std::optional<DayFolderReading> whole = reader.readSome(folder, 2);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->days.size(), 4u);

    fs::remove(file);
    EXPECT_EQ(reader.read(folder).days.size(), 3u);
}
