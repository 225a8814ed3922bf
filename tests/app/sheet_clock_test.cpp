// The window's today under a clock outside the years 100..9999: it reads as
// the nearest end of the range as a whole. Seen through `varnadel --pdf`
// without --from, which starts the window as the program does and prints the
// month it opens on (libfaketime, preloaded into it, sets the clock).

#include "child_process.h"
#include "pdf_reading.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ClockSheet {
    const char* clock;
    const char* title; // a one-month sheet's title names its year and month
};

TEST(SheetClock, AClockOutsideTheRangeOpensOnTheMonthAtItsNearestEnd)
{
    const std::vector<ClockSheet> cases{
        {"0099-12-31 12:00:00", "100年1月日历"},
        {"10000-06-15 12:00:00", "9999年12月日历"},
    };
    for (const ClockSheet& clockSheet : cases) {
        QTemporaryDir folder;
        const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
        ChildRun run;
        run.arguments = {VARNADEL_PROGRAM, "--pdf", sheet.toStdString()};
        run.environment = {"XDG_CONFIG_HOME=" + folder.path().toStdString(),
                           "XDG_RUNTIME_DIR=" + folder.path().toStdString()};
        fixClock(run, clockSheet.clock);
        const ChildResult result = runChild(run);
        ASSERT_EQ(result.exitCode, 0) << clockSheet.clock << result.errors;
        EXPECT_EQ(pdf::info(sheet, QStringLiteral("Title")), QString::fromUtf8(clockSheet.title)) << clockSheet.clock;
    }
}

TEST(SheetClock, InTheCalendarsLastYearASheetFromThisMonthThatWouldRunPastItIsRefused)
{
    QTemporaryDir folder;
    const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
    ChildRun run;
    run.arguments = {VARNADEL_PROGRAM, "--pdf", sheet.toStdString(), "--months", "10"};
    run.environment = {"XDG_CONFIG_HOME=" + folder.path().toStdString()};
    fixClock(run, "9999-08-15 12:00:00");
    const ChildResult result = runChild(run);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.errors,
              "varnadel: --months 10 from 9999-08 runs past 9999-12: 5 months remain (see varnadel --help)\n");
    EXPECT_FALSE(QFile::exists(sheet));
}

} // namespace
