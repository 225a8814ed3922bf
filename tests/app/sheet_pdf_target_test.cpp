// Where `varnadel --pdf` may write, and what it leaves when it cannot: the
// built program run as a script runs it, against old files, a size limit, a
// full disk, a FIFO and devices. A sheet is reported written only when a
// complete PDF is there; otherwise the old bytes stay and the exit code is 1.

#include "child_process.h"
#include "full_file_system.h"
#include "pdf_reading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QByteArray oldBytes = QByteArrayLiteral("%PDF-1.4 an older sheet that must survive\n");

enum class Target {
    OldFile, // a regular file from an earlier run
    OldFileUnderSizeLimit, // the same, with files limited to 10 KiB (ulimit -f 10)
    OldFileOnFullDisk, // the same, on a file system with no room left
    NewFileNotUtf8, // no file yet, its name bytes that are not UTF-8
    Fifo, // a FIFO with a reader
    FifoReaderLeaves, // a FIFO whose reader leaves after a few bytes
    ReadOnlyFile, // a file of the user's, read-only (chmod 444), written as that user
    NullDevice, // a copy of /dev/null made with mknod
    FullDevice, // a copy of /dev/full made with mknod
};

struct TargetCase {
    const char* name;
    Target target;
    int exitCode;
};

void PrintTo(const TargetCase& targetCase, std::ostream* out)
{
    *out << targetCase.name;
}

void limitFileSizeToTenKibibytes()
{
    // SIGXFSZ as a shell leaves it: its default action would end the program.
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{10 * 1024, 10 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

QByteArray contentOf(const QString& file)
{
    QFile input(file);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile output(file);
    return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.flush();
}

// Reads a FIFO on a thread of its own while a writer runs, as a script's
// reader would. Its end is opened without waiting for a writer, so that a
// program that never opens the FIFO (or replaces it) cannot hang the test.
class FifoReader {
public:
    explicit FifoReader(const QByteArray& fifo)
        : descriptor_(::open(fifo.constData(), O_RDONLY | O_NONBLOCK))
        , thread_([this] { readUntilFinished(); })
    {
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    ~FifoReader() { finish(); }

    // Call once the writer has ended: what it wrote.
    const QByteArray& finish()
    {
        writerEnded_ = true;
        if (thread_.joinable())
            thread_.join();
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
        return received_;
    }

private:
    // Without a writer a read finds nothing, before the writer came as after
    // it left; only once it has ended does nothing mean the end.
    void readUntilFinished()
    {
        char buffer[4096];
        while (true) {
            const bool ended = writerEnded_;
            const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
            if (count > 0)
                received_.append(buffer, count);
            else if (ended)
                return;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int descriptor_;
    std::atomic<bool> writerEnded_ = false;
    QByteArray received_;
    std::thread thread_;
};

class SheetPdfTargetTest : public ::testing::TestWithParam<TargetCase> {
protected:
    ChildResult writeSheet(const QByteArray& file, std::function<void()> beforeStart = {},
                           const std::string& cacheFolder = {}, const std::string& program = VARNADEL_PROGRAM)
    {
        ChildRun run;
        run.arguments = {program, "--pdf", file.toStdString()};
        run.workingFolder = QFile::encodeName(output.path()).toStdString();
        run.environment = {"XDG_CONFIG_HOME=" + home.filePath(QStringLiteral("config")).toStdString(),
                           "XDG_RUNTIME_DIR=" + home.path().toStdString(),
                           "TMPDIR=" + temporary.path().toStdString()};
        if (!cacheFolder.empty())
            run.environment.push_back("XDG_CACHE_HOME=" + cacheFolder);
        run.beforeStart = std::move(beforeStart);
        return runChild(run);
    }

    void expectOneLineNaming(const ChildResult& result, const char* cause)
    {
        const std::vector<std::string> lines = linesOf(result.errors);
        ASSERT_EQ(lines.size(), 1U) << result.errors;
        EXPECT_TRUE(lines[0].starts_with("varnadel: cannot write ")) << lines[0];
        EXPECT_NE(lines[0].find(cause), std::string::npos) << lines[0];
    }

    QTemporaryDir home;
    QTemporaryDir temporary;
    QTemporaryDir output;
};

TEST_P(SheetPdfTargetTest, ACompleteSheetOrTheOldBytesAndExitOne)
{
    const TargetCase& targetCase = GetParam();
    QString folder = output.path();
    std::unique_ptr<FullFileSystem> disk;
    if (targetCase.target == Target::OldFileOnFullDisk) {
        folder = output.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("disk")));
        disk = std::make_unique<FullFileSystem>(QFile::encodeName(folder));
        if (!disk->mounted())
            GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
    }
    const QString file = folder + QStringLiteral("/sheet.pdf");
    ChildResult result;
    switch (targetCase.target) {
    case Target::OldFile:
    case Target::OldFileUnderSizeLimit:
    case Target::OldFileOnFullDisk: {
        ASSERT_TRUE(writeFile(file, oldBytes));
        if (disk) {
            ASSERT_TRUE(disk->fill());
        }
        result = writeSheet(QFile::encodeName(file), targetCase.target == Target::OldFileUnderSizeLimit
                                ? std::function<void()>(limitFileSizeToTenKibibytes)
                                : std::function<void()>());
        if (targetCase.exitCode == 0) {
            EXPECT_EQ(pdf::info(file, QStringLiteral("Pages")), QStringLiteral("1"));
        } else {
            EXPECT_EQ(contentOf(file), oldBytes) << "the old file keeps its bytes";
            expectOneLineNaming(result, targetCase.target == Target::OldFileUnderSizeLimit
                                    ? "File too large"
                                    : "No space left on device");
        }
        QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        entries.removeOne(QStringLiteral("filler"));
        EXPECT_EQ(entries, QStringList{QStringLiteral("sheet.pdf")}) << "no part file is left";
        break;
    }
    case Target::NewFileNotUtf8: {
        const QByteArray name = QByteArrayLiteral("\xff\xfe.pdf");
        result = writeSheet(name);
        const QByteArray path = QFile::encodeName(output.path()) + '/' + name;
        struct stat status {};
        ASSERT_EQ(::stat(path.constData(), &status), 0) << "the name keeps its bytes";
        EXPECT_TRUE(S_ISREG(status.st_mode));
        // The poppler tools are given names as UTF-8 text, so the sheet is read under another.
        const QString readable = home.filePath(QStringLiteral("readable.pdf"));
        ASSERT_EQ(::rename(path.constData(), QFile::encodeName(readable).constData()), 0);
        EXPECT_EQ(pdf::info(readable, QStringLiteral("Pages")), QStringLiteral("1"));
        break;
    }
    case Target::Fifo: {
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        FifoReader reader(QFile::encodeName(file));
        result = writeSheet(QFile::encodeName(file));
        const QString received = home.filePath(QStringLiteral("received.pdf"));
        ASSERT_TRUE(writeFile(received, reader.finish()));
        EXPECT_EQ(pdf::info(received, QStringLiteral("Pages")), QStringLiteral("1")) << "the reader gets it all";
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO is not replaced";
        break;
    }
    case Target::FifoReaderLeaves: {
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        // Opened before the program starts, with the pipe made as small as
        // it goes, so that the sheet cannot fit in it and the program is
        // still writing when the reader leaves after its first bytes.
        const int end = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(end, 0);
        ASSERT_GT(::fcntl(end, F_SETPIPE_SZ, 4096), 0);
        std::thread reader([end] {
            char some[16];
            for (int waited = 0; waited < 20000 && ::read(end, some, sizeof some) <= 0; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::close(end);
        });
        // SIGPIPE as a shell leaves it: its default action would end the program.
        result = writeSheet(QFile::encodeName(file), [] { ::signal(SIGPIPE, SIG_DFL); });
        reader.join();
        expectOneLineNaming(result, "Broken pipe");
        break;
    }
    case Target::ReadOnlyFile: {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the test runs as root to become another user";
        ASSERT_TRUE(writeFile(file, oldBytes));
        const QByteArray path = QFile::encodeName(file);
        ASSERT_EQ(::chown(path.constData(), nobodyUser, nobodyGroup), 0);
        ASSERT_EQ(::chmod(path.constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        // As another user the font library needs a cache folder of that user's
        // whenever the system's font cache is older than a font folder.
        QTemporaryDir fontCache;
        ASSERT_EQ(::chmod(QFile::encodeName(fontCache.path()).constData(), 0777), 0);
        // The build may lie in a folder only its owner can enter (a clone in
        // a mktemp -d folder): the other user runs a copy of the program.
        QTemporaryDir programFolder;
        ASSERT_EQ(::chmod(QFile::encodeName(programFolder.path()).constData(), 0755), 0);
        const QString program = programFolder.filePath(QStringLiteral("varnadel"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VARNADEL_PROGRAM), program));
        result = writeSheet(path, [] { static_cast<void>(becomeNobody()); },
                            QFile::encodeName(fontCache.path()).toStdString(), QFile::encodeName(program).toStdString());
        EXPECT_EQ(contentOf(file), oldBytes) << "the file is left as it was";
        expectOneLineNaming(result, "Permission denied");
        break;
    }
    case Target::NullDevice:
    case Target::FullDevice: {
        const dev_t device = makedev(1, targetCase.target == Target::NullDevice ? 3 : 7);
        ASSERT_EQ(::mknod(QFile::encodeName(file).constData(), S_IFCHR | 0600, device), 0)
            << std::strerror(errno);
        result = writeSheet(QFile::encodeName(file));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device is not replaced";
        EXPECT_EQ(status.st_rdev, device);
        if (targetCase.exitCode != 0)
            expectOneLineNaming(result, "No space left on device");
        break;
    }
    }
    EXPECT_EQ(result.exitCode, targetCase.exitCode) << result.errors;
    if (targetCase.exitCode == 0) {
        EXPECT_EQ(result.errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SheetPdfTargetTest,
                         ::testing::Values(TargetCase{"OldFile", Target::OldFile, 0},
                                           TargetCase{"OldFileUnderSizeLimit", Target::OldFileUnderSizeLimit, 1},
                                           TargetCase{"OldFileOnFullDisk", Target::OldFileOnFullDisk, 1},
                                           TargetCase{"NewFileNotUtf8", Target::NewFileNotUtf8, 0},
                                           TargetCase{"Fifo", Target::Fifo, 0},
                                           TargetCase{"FifoReaderLeaves", Target::FifoReaderLeaves, 1},
                                           TargetCase{"ReadOnlyFile", Target::ReadOnlyFile, 1},
                                           TargetCase{"NullDevice", Target::NullDevice, 0},
                                           TargetCase{"FullDevice", Target::FullDevice, 1}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

} // namespace
