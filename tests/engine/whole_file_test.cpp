#include "engine/whole_file.h"

#include "child_process.h"
#include "full_file_system.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = nobodyUser;
constexpr gid_t nogroup = nobodyGroup;

std::string contentOf(const std::string& file)
{
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

struct stat statusOf(const std::string& file)
{
    struct stat status {};
    ::lstat(file.c_str(), &status);
    return status;
}

// What a write in another process returned: it runs under a size limit, as
// another user, or with the signals' default actions.
std::string answerOf(const std::function<WholeFileProblem()>& write)
{
    return answerOfForkedCall([&write] {
        const WholeFileProblem problem = write();
        return problem ? *problem : std::string("written");
    });
}

void defaultSignalActions()
{
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, SIG_DFL);
}

void limitFileSize(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// An access ACL in the system's own form: the owner may read and write,
// the user nobody may read, the group and the others nothing.
std::string aclGivingNobodyRead()
{
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    const std::array<Entry, 5> entries{{{0x01, 6, ~0U}, {0x02, 4, nobody}, {0x04, 0, ~0U}, {0x10, 4, ~0U},
                                        {0x20, 0, ~0U}}};
    std::string acl;
    const std::uint32_t version = 2;
    acl.append(reinterpret_cast<const char*>(&version), sizeof version);
    for (const Entry& entry : entries) {
        acl.append(reinterpret_cast<const char*>(&entry.tag), sizeof entry.tag);
        acl.append(reinterpret_cast<const char*>(&entry.permissions), sizeof entry.permissions);
        acl.append(reinterpret_cast<const char*>(&entry.id), sizeof entry.id);
    }
    return acl;
}

std::string attribute(const std::string& file, const char* name)
{
    char value[256];
    const ssize_t size = ::getxattr(file.c_str(), name, value, sizeof value);
    return size < 0 ? std::string() : std::string(value, static_cast<std::size_t>(size));
}

class WholeFileTest : public ::testing::Test {
protected:
    WholeFileTest()
    {
        // Open to the user nobody, whom some tests become.
        ::chmod(folder.path().c_str(), 0755);
    }

    std::string path(const char* name) const { return (folder.path() / name).string(); }

    std::vector<std::string> entries(const std::string& inFolder = {}) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(inFolder.empty() ? folder.path().string() : inFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static bool isRoot() { return ::geteuid() == 0; }

    TemporaryFolder folder;
};

TEST_F(WholeFileTest, ALinkKeepsPointingAtTheFileItNamedWhichGetsTheNewBytes)
{
    ASSERT_EQ(writeWholeFile(path("sheet.pdf"), "old"), std::nullopt);
    ASSERT_EQ(::symlink("sheet.pdf", path("link.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("link.pdf", path("link-to-link.pdf").c_str()), 0);
    ASSERT_EQ(writeWholeFile(path("link-to-link.pdf"), "new"), std::nullopt);
    EXPECT_TRUE(S_ISLNK(statusOf(path("link.pdf")).st_mode));
    EXPECT_TRUE(S_ISLNK(statusOf(path("link-to-link.pdf")).st_mode));
    EXPECT_EQ(contentOf(path("sheet.pdf")), "new");
}

TEST_F(WholeFileTest, ADanglingLinkMakesTheFileItNames)
{
    ASSERT_EQ(::mkdir(path("sheets").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("sheets/made.pdf", path("link.pdf").c_str()), 0);
    ASSERT_EQ(writeWholeFile(path("link.pdf"), "new"), std::nullopt);
    EXPECT_TRUE(S_ISLNK(statusOf(path("link.pdf")).st_mode));
    EXPECT_EQ(contentOf(path("sheets/made.pdf")), "new");
    EXPECT_EQ(entries(path("sheets")), std::vector<std::string>{"made.pdf"}) << "no part file is left";
}

TEST_F(WholeFileTest, ALinkLoopIsRefused)
{
    ASSERT_EQ(::symlink("b.pdf", path("a.pdf").c_str()), 0);
    ASSERT_EQ(::symlink("a.pdf", path("b.pdf").c_str()), 0);
    EXPECT_EQ(writeWholeFile(path("a.pdf"), "new"), std::string(std::strerror(ELOOP)));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.pdf", "b.pdf"}));
}

TEST_F(WholeFileTest, AHardLinkedFileIsWrittenInPlaceForEveryName)
{
    ASSERT_EQ(writeWholeFile(path("sheet.pdf"), "an older and longer sheet"), std::nullopt);
    ASSERT_EQ(::link(path("sheet.pdf").c_str(), path("other-name.pdf").c_str()), 0);
    const ino_t inode = statusOf(path("sheet.pdf")).st_ino;
    ASSERT_EQ(writeWholeFile(path("sheet.pdf"), "new"), std::nullopt);
    EXPECT_EQ(contentOf(path("other-name.pdf")), "new") << "cut to the new length";
    EXPECT_EQ(statusOf(path("sheet.pdf")).st_ino, inode);
    EXPECT_EQ(statusOf(path("sheet.pdf")).st_nlink, 2U);
}

TEST_F(WholeFileTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask)
{
    ASSERT_EQ(writeWholeFile(path("private.pdf"), "old"), std::nullopt);
    ASSERT_EQ(::chmod(path("private.pdf").c_str(), 0640), 0);
    ASSERT_EQ(writeWholeFile(path("private.pdf"), "new"), std::nullopt);
    EXPECT_EQ(statusOf(path("private.pdf")).st_mode & 07777, 0640U);

    const mode_t previous = ::umask(022);
    const WholeFileProblem problem = writeWholeFile(path("shared.pdf"), "new");
    ::umask(previous);
    ASSERT_EQ(problem, std::nullopt);
    EXPECT_EQ(statusOf(path("shared.pdf")).st_mode & 07777, 0644U);
    EXPECT_EQ(entries(), (std::vector<std::string>{"private.pdf", "shared.pdf"}))
        << "no part file is left";
}

TEST_F(WholeFileTest, AReplacedFileKeepsItsOwnerGroupAclAndExtendedAttributes)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can give a file another owner";
    const std::string file = path("theirs.pdf");
    ASSERT_EQ(writeWholeFile(file, "old"), std::nullopt);
    ASSERT_EQ(::chown(file.c_str(), nobody, nogroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    if (::setxattr(file.c_str(), "user.origin", "scanner", 7, 0) != 0)
        GTEST_SKIP() << "this file system keeps no extended attributes: " << std::strerror(errno);
    const std::string acl = aclGivingNobodyRead();
    ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", acl.c_str(), acl.size(), 0), 0)
        << std::strerror(errno);
    const struct stat before = statusOf(file);

    ASSERT_EQ(writeWholeFile(file, "new"), std::nullopt);
    const struct stat after = statusOf(file);
    EXPECT_EQ(contentOf(file), "new");
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
    EXPECT_EQ(after.st_uid, nobody);
    EXPECT_EQ(after.st_gid, nogroup);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(attribute(file, "user.origin"), "scanner");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), acl);
}

TEST_F(WholeFileTest, AFolderWhereTheFileShouldBeIsNeitherReplacedNorWritten)
{
    ASSERT_EQ(::mkdir(path("sheet.pdf").c_str(), 0755), 0);
    EXPECT_EQ(writeWholeFile(path("sheet.pdf"), "new"), std::string(std::strerror(EISDIR)));
    EXPECT_TRUE(S_ISDIR(statusOf(path("sheet.pdf")).st_mode));
}

// As another user: what `>` refuses is refused and left as it is, and a
// file that may be written where no new file can take its place is written
// in place.
struct UserCase {
    const char* name;
    mode_t folderMode;
    uid_t fileOwner;
    mode_t fileMode;
    bool written;
    bool inPlace;
};

void PrintTo(const UserCase& userCase, std::ostream* out)
{
    *out << userCase.name;
}

class WholeFileUserTest : public WholeFileTest, public ::testing::WithParamInterface<UserCase> { };

TEST_P(WholeFileUserTest, WritesWhereTheShellWouldAndKeepsTheFileWhereItWouldNot)
{
    if (!isRoot())
        GTEST_SKIP() << "the test runs as root to become another user";
    const UserCase& userCase = GetParam();
    const std::string shared = path("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    const std::string file = shared + "/sheet.pdf";
    ASSERT_EQ(writeWholeFile(file, "the old sheet"), std::nullopt);
    ASSERT_EQ(::chown(file.c_str(), userCase.fileOwner, userCase.fileOwner), 0);
    ASSERT_EQ(::chmod(file.c_str(), userCase.fileMode), 0);
    ASSERT_EQ(::chmod(shared.c_str(), userCase.folderMode), 0);
    const ino_t inode = statusOf(file).st_ino;

    const std::string answer = answerOf([&file]() -> WholeFileProblem {
        if (!becomeNobody())
            return "could not become nobody";
        return writeWholeFile(file, "new");
    });

    if (userCase.written) {
        EXPECT_EQ(answer, "written");
        EXPECT_EQ(contentOf(file), "new");
        EXPECT_EQ(statusOf(file).st_ino == inode, userCase.inPlace);
    } else {
        EXPECT_EQ(answer, std::strerror(EACCES));
        EXPECT_EQ(contentOf(file), "the old sheet");
    }
    EXPECT_EQ(statusOf(file).st_uid, userCase.fileOwner) << "the owner stays";
    EXPECT_EQ(statusOf(file).st_mode & 07777, userCase.fileMode) << "the permissions stay";
    EXPECT_EQ(entries(shared), std::vector<std::string>{"sheet.pdf"}) << "no part file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeFileUserTest,
    ::testing::Values(UserCase{"ReadOnlyFileOfTheUser", 0777, nobody, 0444, false, false},
                      UserCase{"AnotherUsersFile", 0777, 0, 0644, false, false},
                      UserCase{"OwnFileInAWritableFolder", 0777, nobody, 0644, true, false},
                      UserCase{"OwnFileInAReadOnlyFolder", 0755, nobody, 0644, true, true},
                      UserCase{"AnotherUsersWritableFileInAStickyFolder", 01777, 0, 0666, true, true}),
    [](const ::testing::TestParamInfo<UserCase>& info) { return info.param.name; });

// Where no room is left or the size limit is reached, a file keeps its old
// bytes whether it is replaced or written in place; the signal of the size
// limit, left at its default, ends nothing.
struct RoomCase {
    const char* name;
    bool hardLinked; // written in place
    bool fullDisk; // otherwise a size limit below the new size
};

void PrintTo(const RoomCase& roomCase, std::ostream* out)
{
    *out << roomCase.name;
}

class WholeFileRoomTest : public WholeFileTest, public ::testing::WithParamInterface<RoomCase> { };

TEST_P(WholeFileRoomTest, TheOldBytesStayAndNoPartIsLeft)
{
    const RoomCase& roomCase = GetParam();
    std::string where = path("disk");
    ASSERT_EQ(::mkdir(where.c_str(), 0755), 0);
    std::unique_ptr<FullFileSystem> disk;
    if (roomCase.fullDisk) {
        disk = std::make_unique<FullFileSystem>(where.c_str());
        if (!disk->mounted())
            GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
    }
    const std::string file = where + "/sheet.pdf";
    const std::string oldBytes(5000, 'o');
    ASSERT_EQ(writeWholeFile(file, oldBytes), std::nullopt);
    if (roomCase.hardLinked) {
        ASSERT_EQ(::link(file.c_str(), (where + "/other-name.pdf").c_str()), 0);
    }
    if (disk) {
        ASSERT_TRUE(disk->fill());
    }
    const std::string newBytes(64 * 1024, 'n');

    const std::string answer = answerOf([&]() {
        defaultSignalActions();
        if (!roomCase.fullDisk)
            limitFileSize(10 * 1024);
        return writeWholeFile(file, newBytes);
    });

    EXPECT_EQ(answer, std::strerror(roomCase.fullDisk ? ENOSPC : EFBIG));
    EXPECT_EQ(contentOf(file), oldBytes);
    std::vector<std::string> left = entries(where);
    std::erase(left, "filler");
    std::erase(left, "other-name.pdf");
    EXPECT_EQ(left, std::vector<std::string>{"sheet.pdf"}) << "no part file is left";
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileRoomTest,
                         ::testing::Values(RoomCase{"ReplacedOnAFullDisk", false, true},
                                           RoomCase{"ReplacedUnderASizeLimit", false, false},
                                           RoomCase{"InPlaceOnAFullDisk", true, true},
                                           RoomCase{"InPlaceUnderASizeLimit", true, false}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

TEST_F(WholeFileTest, AFifoWhoseReaderLeavesEarlyIsAFailedWriteNotAnEndedProcess)
{
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader takes a little and leaves while most is still to come.
    std::thread reader([&fifo] {
        const int end = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        char some[16];
        static_cast<void>(::read(end, some, sizeof some));
        ::close(end);
    });
    const std::string answer = answerOf([&fifo]() {
        defaultSignalActions();
        return writeWholeFile(fifo, std::string(1 << 20, 'x'));
    });
    reader.join();
    EXPECT_EQ(answer, std::strerror(EPIPE));
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
}

// The window's writes: a FIFO without a reader, or with one that takes
// nothing, fails instead of holding up the interface.
TEST_F(WholeFileTest, AWriteThatMayNotWaitFailsOnAFifoThatTakesNothing)
{
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::alarm(20);
    EXPECT_EQ(writeWholeFile(fifo, "new", ReaderWait::Never), std::string(std::strerror(ENXIO)));

    const int idleReader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(idleReader, 0);
    EXPECT_EQ(writeWholeFile(fifo, std::string(1 << 20, 'x'), ReaderWait::Never),
              std::string(std::strerror(EAGAIN)));
    ::alarm(0);
    ::close(idleReader);
}

// The remembered days' new files: a name that anything has already, a
// link to nothing included, is refused and kept as it is.
struct TakenName {
    const char* name;
    std::function<bool(const std::string& path)> make;
};

TEST_F(WholeFileTest, ANewFileIsMadeOnlyWhereTheNameIsFree)
{
    const TakenName taken[] = {
        {"file", [](const std::string& at) { return !writeWholeFile(at, "old"); }},
        {"dangling link", [](const std::string& at) { return ::symlink("nowhere.ics", at.c_str()) == 0; }},
        {"folder", [](const std::string& at) { return ::mkdir(at.c_str(), 0755) == 0; }},
    };
    for (const TakenName& name : taken) {
        SCOPED_TRACE(name.name);
        const std::string file = path(name.name);
        ASSERT_TRUE(name.make(file));
        const struct stat before = statusOf(file);
        EXPECT_EQ(writeNewWholeFile(file, "new"), std::string(std::strerror(EEXIST)));
        EXPECT_EQ(statusOf(file).st_ino, before.st_ino);
        EXPECT_EQ(statusOf(file).st_mode, before.st_mode);
    }
    EXPECT_EQ(contentOf(path("file")), "old");

    const mode_t previous = ::umask(022);
    const WholeFileProblem problem = writeNewWholeFile(path("day.ics"), "new");
    ::umask(previous);
    ASSERT_EQ(problem, std::nullopt);
    EXPECT_EQ(contentOf(path("day.ics")), "new");
    EXPECT_EQ(statusOf(path("day.ics")).st_mode & 07777, 0644U);
    EXPECT_EQ(entries(), (std::vector<std::string>{"dangling link", "day.ics", "file", "folder"}))
        << "no part file is left";
}

} // namespace
