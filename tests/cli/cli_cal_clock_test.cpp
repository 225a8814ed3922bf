// varnadel-cli cal without a month shows the month of the machine's clock;
// a clock outside the years 100..9999 reads as the nearest end of the range
// as a whole (libfaketime, preloaded, sets the clock, for the same main
// linked dynamically).

#include "child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <semaphore.h>
#include <unistd.h>

namespace {

struct ClockMonth {
    const char* clock;
    const char* title; // the month in the first line
};

TEST(CliCalClock, AClockOutsideTheRangeShowsTheMonthAtItsNearestEnd)
{
    const std::vector<ClockMonth> cases{
        {"0099-12-31 12:00:00", "100年1月"},
        {"10000-06-15 12:00:00", "9999年12月"},
        {"2024-02-10 12:00:00", "2024年2月"},
    };
    for (const ClockMonth& clockMonth : cases) {
        ChildRun run;
        run.arguments = {VARNADEL_CLI_DYNAMIC_PATH, "cal"};
        fixClock(run, clockMonth.clock);
        const ChildResult result = runChild(run);
        ASSERT_EQ(result.exitCode, 0) << clockMonth.clock << result.errors;
        const std::vector<std::string> lines = linesOf(result.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(clockMonth.title), std::string::npos) << clockMonth.clock << ": " << lines[0];
    }
}

// libfaketime names a semaphore and a shared memory after the process id of
// the program it is loaded into; a program killed under a fixed clock leaves
// them behind, and process ids come round again. glibc keeps them as these
// files.
constexpr std::string_view semaphoreFile = "/dev/shm/sem.faketime_sem_";
constexpr std::string_view sharedMemoryFile = "/dev/shm/faketime_shm_";

std::filesystem::path fileOfProcess(std::string_view prefix, pid_t id)
{
    return std::string{prefix} + std::to_string(id);
}

// The same, made in a forked child, which must not allocate.
void nameForProcess(char (&path)[64], std::string_view prefix, pid_t id)
{
    char digits[20];
    int count = 0;
    for (long rest = id; rest > 0 && count < 20; rest /= 10)
        digits[count++] = static_cast<char>('0' + rest % 10);
    std::size_t end = prefix.copy(path, sizeof path - 21);
    while (count > 0)
        path[end++] = digits[--count];
    path[end] = '\0';
}

bool leftFile(const char* path, const void* bytes, std::size_t size)
{
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = file >= 0 && ::write(file, bytes, size) == static_cast<ssize_t>(size);
    ::close(file);
    return written;
}

// Runs varnadel-cli cal under a fixed clock, its program's process id told
// on `told`; `beforeStart` runs after that.
ChildResult calUnderClock(int told, std::function<void()> beforeStart = {},
                          StandardOutput output = StandardOutput::Captured)
{
    ChildRun run;
    run.arguments = {VARNADEL_CLI_DYNAMIC_PATH, "cal"};
    run.output = output;
    run.beforeStart = [told, beforeStart] {
        const pid_t self = ::getpid();
        static_cast<void>(::write(told, &self, sizeof self));
        if (beforeStart)
            beforeStart();
    };
    fixClock(run, "2024-02-10 12:00:00");
    return runChild(run);
}

pid_t toldProcess(int told)
{
    pid_t id = 0;
    EXPECT_EQ(::read(told, &id, sizeof id), static_cast<ssize_t>(sizeof id));
    return id;
}

TEST(FixedClock, NamesLeftUnderTheProgramsProcessIdDoNotStopIt)
{
    // As a program killed outside the semaphore leaves it: made, not held.
    sem_t released;
    ASSERT_EQ(::sem_init(&released, 1, 1), 0);
    const std::uint64_t ticks = 0;
    int told[2];
    ASSERT_EQ(::pipe2(told, O_CLOEXEC), 0);
    // Exit code 125: the names could not be left.
    const ChildResult result = calUnderClock(told[1], [&released, &ticks] {
        char path[64];
        nameForProcess(path, semaphoreFile, ::getpid());
        const bool semaphoreLeft = leftFile(path, &released, sizeof released);
        nameForProcess(path, sharedMemoryFile, ::getpid());
        if (!semaphoreLeft || !leftFile(path, &ticks, sizeof ticks))
            ::_exit(125);
    });
    const pid_t program = toldProcess(told[0]);
    ::close(told[0]);
    ::close(told[1]);
    ::sem_destroy(&released);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    const std::vector<std::string> lines = linesOf(result.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("2024年2月"), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(fileOfProcess(semaphoreFile, program)));
    EXPECT_FALSE(std::filesystem::exists(fileOfProcess(sharedMemoryFile, program)));
}

// Killed at its first write to a pipe no one reads, the program ends without
// the exit at which the library removes its names.
TEST(FixedClock, AProgramKilledUnderItLeavesNoNames)
{
    int told[2];
    ASSERT_EQ(::pipe2(told, O_CLOEXEC), 0);
    const ChildResult result =
        calUnderClock(told[1], [] { ::signal(SIGPIPE, SIG_DFL); }, StandardOutput::BrokenPipe);
    const pid_t program = toldProcess(told[0]);
    ::close(told[0]);
    ::close(told[1]);
    ASSERT_EQ(result.signal, SIGPIPE) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(fileOfProcess(semaphoreFile, program)));
    EXPECT_FALSE(std::filesystem::exists(fileOfProcess(sharedMemoryFile, program)));
}

} // namespace
