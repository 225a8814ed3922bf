// `varnadel --pdf` as a script runs it: the built program in a process of
// its own, with no display, its settings and temporary files in folders of
// the test.

#include "pdf_reading.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QString output;
    QString errors;
};

class SheetPdfCommandTest : public ::testing::Test {
protected:
    SheetPdfCommandTest()
    {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        // Else Qt would make its runtime folder in the temporary one.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    }

    Finished run(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VARNADEL_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()),
                QString::fromUtf8(program.readAllStandardError())};
    }

    QString sheetFile() const { return output.filePath(QStringLiteral("year.pdf")); }

    QStringList outputEntries() const
    {
        return QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir home;
    QTemporaryDir temporary;
    QTemporaryDir output;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// A day's number and the text below it, as the page draws them one after
// the other (a rest day's mark comes after them).
bool standsOnItsDay(const QString& text, int day, const QString& below)
{
    return text.contains(QLatin1Char('\n') + QString::number(day) + QLatin1Char('\n') + below + QLatin1Char('\n'));
}

// Read back as a viewer searches it: every day of every month, and the
// festivals and terms on their days (2026: 春节 17 February, 中秋节 25
// September, 冬至 22 December).
TEST_F(SheetPdfCommandTest, AYearsSheetIsOneA4PageOfTextTitledWithItsYear)
{
    const Finished finished =
        run({QStringLiteral("--pdf"), sheetFile(), QStringLiteral("--months"), QStringLiteral("12"),
             QStringLiteral("--from"), QStringLiteral("2026-05")});
    ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(pdf::info(sheetFile(), QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdf::info(sheetFile(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(pdf::info(sheetFile(), QStringLiteral("Title")), QStringLiteral("2026年日历"));
    EXPECT_EQ(pdf::info(sheetFile(), QStringLiteral("Creator")), QStringLiteral("Varnadel"));
    EXPECT_EQ(pdf::imageCount(sheetFile()), 0);
    const QString text = pdf::textInDrawingOrder(sheetFile());
    EXPECT_TRUE(text.startsWith(QStringLiteral("2026年日历\n")));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int month = 1; month <= 12; ++month) {
        const int days = QDate(2026, month, 1).daysInMonth();
        const qsizetype band = lines.indexOf(QRegularExpression(QStringLiteral("2026年.* %1月 .*").arg(month)));
        ASSERT_GE(band, 0) << "month " << month;
        // Each day's number in turn, the texts of its cell between them.
        qsizetype line = band;
        for (int day = 1; day <= days; ++day) {
            line = lines.indexOf(QString::number(day), line + 1);
            ASSERT_GE(line, 0) << month << "-" << day;
            EXPECT_LE(line - band, 4 * day) << month << "-" << day << " follows its cell";
        }
    }
    EXPECT_TRUE(standsOnItsDay(text, 17, QStringLiteral("春节")));
    EXPECT_TRUE(standsOnItsDay(text, 25, QStringLiteral("中秋节")));
    EXPECT_TRUE(standsOnItsDay(text, 22, QStringLiteral("冬至")));
    if (text.contains(QStringLiteral("除夕"))) {
        EXPECT_TRUE(standsOnItsDay(text, 16, QStringLiteral("除夕")));
    }
    EXPECT_EQ(outputEntries(), QStringList{QStringLiteral("year.pdf")});
    EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "nothing is left behind";
}

// Each month on an A3 landscape page of its own, headed with its year and
// month so that a viewer finds 2026年9月.
TEST_F(SheetPdfCommandTest, APagePerMonthGivesTwelvePagesEachHeadedWithItsMonth)
{
    const Finished finished =
        run({QStringLiteral("--pdf"), sheetFile(), QStringLiteral("--months"), QStringLiteral("12"),
             QStringLiteral("--from"), QStringLiteral("2026-05"), QStringLiteral("--paper"), QStringLiteral("A3"),
             QStringLiteral("--landscape"), QStringLiteral("--page-per-month")});
    ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(pdf::info(sheetFile(), QStringLiteral("Pages")), QStringLiteral("12"));
    EXPECT_TRUE(pdf::info(sheetFile(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A3)")));
    const QStringList pages = pdf::text(sheetFile()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 12);
    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(pages[month - 1].contains(QStringLiteral("2026年%1月").arg(month))) << month;
    EXPECT_TRUE(standsOnItsDay(pdf::textInDrawingOrder(sheetFile()), 25, QStringLiteral("中秋节")));
}

// The sheet the print button of a window started now would make, the
// user's remembered days named in their cells as the window names them.
TEST_F(SheetPdfCommandTest, ARememberedDayOfTheUsersFolderIsNamedOnItsDay)
{
    const QString days = home.filePath(QStringLiteral("data/varnadel/days"));
    ASSERT_TRUE(QDir().mkpath(days));
    QFile day(days + QStringLiteral("/3c1d8a52-5f0e-4d7b-9a41-2b6f0c9e7d15.ics"));
    ASSERT_TRUE(day.open(QIODevice::WriteOnly));
    day.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Varnadel//remembered days//ZH\r\n"
              "BEGIN:VEVENT\r\nUID:3c1d8a52-5f0e-4d7b-9a41-2b6f0c9e7d15\r\nDTSTAMP:20261214T013007Z\r\n"
              "DTSTART;VALUE=DATE:20000914\r\nDTEND;VALUE=DATE:20000915\r\n"
              "RRULE:RSCALE=GREGORIAN;FREQ=YEARLY;BYMONTHDAY=14;BYMONTH=9;SKIP=BACKWARD\r\n"
              "SUMMARY:奶奶生日\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    day.close();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const Finished finished = run({QStringLiteral("--pdf"), sheetFile(), QStringLiteral("--from"),
                                   QStringLiteral("2026-09")});
    ASSERT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_EQ(pdf::info(sheetFile(), QStringLiteral("Title")), QStringLiteral("2026年9月日历"));
    static const QRegularExpression granny(QStringLiteral("\n14[ \n](?:[^\n]*\n){1,5}奶奶生日\n15[ \n]"));
    const QString text = pdf::textInDrawingOrder(sheetFile());
    EXPECT_TRUE(granny.match(text).hasMatch()) << text.toStdString();
}

TEST_F(SheetPdfCommandTest, BadValuesOfEachArgumentExitWithTwoAndOneLine)
{
    const QString file = sheetFile();
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--pdf")},
          QStringList{QStringLiteral("--pdf"), file, QStringLiteral("--months"), QStringLiteral("5")},
          QStringList{QStringLiteral("--pdf"), file, QStringLiteral("--from"), QStringLiteral("2024-13")},
          QStringList{QStringLiteral("--pdf"), file, QStringLiteral("--from"), QStringLiteral("May")},
          QStringList{QStringLiteral("--months"), QStringLiteral("12")},
          QStringList{QStringLiteral("--colour")},
          QStringList{QStringLiteral("--pdf"), file, QStringLiteral("--months"), QStringLiteral("1\n2")},
          QStringList{QStringLiteral("--col\nour")}}) {
        const Finished finished = run(arguments);
        EXPECT_EQ(finished.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(finished.errors.startsWith(QStringLiteral("varnadel: ")))
            << finished.errors.toStdString();
        EXPECT_EQ(finished.errors.count(QLatin1Char('\n')), 1) << finished.errors.toStdString();
    }
    EXPECT_TRUE(outputEntries().isEmpty());
}

TEST_F(SheetPdfCommandTest, AFileThatCannotBeWrittenExitsWithOneAndLeavesNothing)
{
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("folder")));
    for (const QString& file :
         {output.filePath(QStringLiteral("missing/sheet.pdf")), output.filePath(QStringLiteral("folder")),
          QStringLiteral("/proc/varnadel-sheet.pdf")}) {
        const Finished finished = run({QStringLiteral("--pdf"), file});
        EXPECT_EQ(finished.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(finished.errors.contains(QStringLiteral("varnadel: cannot write")))
            << finished.errors.toStdString();
    }
    EXPECT_EQ(outputEntries(), QStringList{QStringLiteral("folder")});
    EXPECT_TRUE(QDir(output.filePath(QStringLiteral("folder"))).isEmpty());
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

// Qt's own complaint about the runtime folder it would make in the temporary
// one must not add a second line to the program's one.
// The sheet is made in memory: a run needs no temporary folder, so one that
// is a file changes nothing.
TEST_F(SheetPdfCommandTest, ATemporaryFolderThatIsAFileDoesNotStopTheSheet)
{
    const QString notAFolder = home.filePath(QStringLiteral("not-a-folder"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    environment.insert(QStringLiteral("TMPDIR"), notAFolder);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const Finished finished = run({QStringLiteral("--pdf"), sheetFile()});
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_TRUE(finished.errors.isEmpty()) << finished.errors.toStdString();
    EXPECT_TRUE(QFile::exists(sheetFile()));
}

TEST_F(SheetPdfCommandTest, HelpTellsTheSheetOptionsAndExitsWithZero)
{
    const Finished finished = run({QStringLiteral("--help")});
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_TRUE(finished.output.contains(QStringLiteral("--pdf FILE")));
    EXPECT_TRUE(finished.errors.isEmpty());
}

} // namespace
