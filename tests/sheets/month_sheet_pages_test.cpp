// The month sheets as printed on each paper, written to PDF files and read
// back with the poppler tools: how much of the page the months cover, how
// large their text is, and what a reader finds in them.

#include "pdf_reading.h"
#include "sheets/month_sheet_layout.h"
#include "sheets/month_sheet_pages.h"
#include "sheets/month_sheets.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double pointsPerMillimetre = 72 / 25.4;
constexpr int dotsPerInch = 36;
constexpr double dotsPerMillimetre = dotsPerInch / 25.4;
// The sheets' margins: 10 mm at either side, 15 mm above and below.
constexpr QMarginsF marginsInMillimetres{10, 15, 10, 15};

QSizeF paperInMillimetres(SheetPaper paper, QPageLayout::Orientation orientation)
{
    const QSizeF portrait = paper == SheetPaper::A3 ? QSizeF(297, 420)
        : paper == SheetPaper::Letter               ? QSizeF(215.9, 279.4)
                                                    : QSizeF(210, 297);
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

QRectF printableInMillimetres(SheetPaper paper, QPageLayout::Orientation orientation)
{
    return QRectF(QPointF(), paperInMillimetres(paper, orientation)) - marginsInMillimetres;
}

// The bounds of everything drawn on the page, in dots.
QRect inkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 240)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The box in points of the first word `word` on page `page`, as pdftotext
// gives it: its height is the size of its face.
QRectF wordBox(const QString& file, int page, const QString& word)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), file, QStringLiteral("-")});
    if (!tool.waitForFinished(60000))
        return {};
    static const QRegularExpression box(QStringLiteral(
        "xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch& match :
         box.globalMatch(QString::fromUtf8(tool.readAllStandardOutput()))) {
        if (match.captured(5) == word)
            return QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                          QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
    }
    return {};
}

double wordHeight(const QString& file, int page, const QString& word)
{
    return wordBox(file, page, word).height();
}

// The heights of every 休 and 班 on page `page`.
std::vector<double> officialMarkHeights(const QString& file, int page)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), file, QStringLiteral("-")});
    if (!tool.waitForFinished(60000))
        return {};
    static const QRegularExpression mark(
        QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">[休班]</word>"));
    std::vector<double> heights;
    for (const QRegularExpressionMatch& match : mark.globalMatch(QString::fromUtf8(tool.readAllStandardOutput())))
        heights.push_back(match.captured(2).toDouble() - match.captured(1).toDouble());
    return heights;
}

// A year read back by a viewer as "2 026 年" or "20 26年": its digits, or
// the digits and 年, torn apart by a space.
bool hasATornYear(const QString& text)
{
    static const QRegularExpression torn(QStringLiteral("\\d[ \\t]+\\d*[ \\t]*年"));
    return torn.match(text).hasMatch();
}

// The rows of the sheet's months, its first `months` from January 2026.
int rowsOfMonthsFrom2026(int months)
{
    int rows = 0;
    for (int month = 1; month <= months; ++month) {
        MonthPage page;
        page.year = 2026;
        page.month = month;
        rows = std::max(rows, weeksOf(page));
    }
    return rows;
}

SheetRequest requestOf(SheetPaper paper, QPageLayout::Orientation orientation, int months, bool pagePerMonth)
{
    SheetRequest request;
    request.firstYear = 2026;
    request.firstMonth = 1;
    request.months = months;
    request.paper = paper;
    request.orientation = orientation;
    request.pagePerMonth = pagePerMonth;
    return request;
}

class MonthSheetPagesTest : public ::testing::Test {
protected:
    QString write(const SheetRequest& request)
    {
        const QString file = folder.filePath(QStringLiteral("sheet%1.pdf").arg(++written));
        EXPECT_EQ(writeMonthSheetPdf(request, QFile::encodeName(file)), SheetOutcome::Printed);
        return file;
    }

    QTemporaryDir folder;
    int written = 0;
};

struct PaperCase {
    SheetPaper paper;
    QPageLayout::Orientation orientation;
    int months;
    bool pagePerMonth;
};

void PrintTo(const PaperCase& paperCase, std::ostream* out)
{
    *out << static_cast<int>(paperCase.paper)
         << (paperCase.orientation == QPageLayout::Portrait ? " portrait " : " landscape ")
         << paperCase.months << (paperCase.pagePerMonth ? " pages" : " months");
}

class MonthSheetOnPaperTest : public MonthSheetPagesTest, public ::testing::WithParamInterface<PaperCase> { };

TEST_P(MonthSheetOnPaperTest, FillsThePrintableAreaWithTextAsLargeAsItsCells)
{
    const PaperCase& paperCase = GetParam();
    const QString file =
        write(requestOf(paperCase.paper, paperCase.orientation, paperCase.months, paperCase.pagePerMonth));
    const QRectF printable = printableInMillimetres(paperCase.paper, paperCase.orientation);
    const QRect ink = inkBounds(pdf::firstPage(file, dotsPerInch));
    const QRectF inkInMillimetres(ink.x() / dotsPerMillimetre, ink.y() / dotsPerMillimetre,
                                  ink.width() / dotsPerMillimetre, ink.height() / dotsPerMillimetre);
    EXPECT_TRUE(printable.adjusted(-1, -1, 1, 1).contains(inkInMillimetres));
    EXPECT_GE(inkInMillimetres.width(), 0.85 * printable.width());
    EXPECT_GE(inkInMillimetres.height(), 0.85 * printable.height());

    // January's 15th, drawn in the window's 15-pixel day-number face at the
    // scale of its block, which the sheet's tallest month sets.
    const int months = paperCase.pagePerMonth ? 1 : paperCase.months;
    const MonthSheetLayout layout = monthSheetLayout(printable.size() * pointsPerMillimetre, months, true);
    const double expected =
        15 * monthTextScale(layout.months.front(), monthPageSizeFor(rowsOfMonthsFrom2026(months)));
    const double measured = wordHeight(file, 1, QStringLiteral("15"));
    EXPECT_GE(measured, expected * 0.9);
    EXPECT_LE(measured, expected * 1.4);

    // 休 and 班 (New Year's Day off, Sunday the 4th worked; May's six rows
    // in the larger sheets) in the day numbers' face, however low the
    // month's cells.
    const std::vector<double> marks = officialMarkHeights(file, 1);
    EXPECT_GE(marks.size(), 4U);
    for (const double height : marks)
        EXPECT_NEAR(height, measured, 0.02 * measured);
    EXPECT_FALSE(hasATornYear(pdf::text(file))) << pdf::text(file).toStdString();
}

constexpr auto portrait = QPageLayout::Portrait;
constexpr auto landscape = QPageLayout::Landscape;

std::string paperCaseName(const ::testing::TestParamInfo<PaperCase>& info)
{
    const std::string paper = info.param.paper == SheetPaper::A3 ? "A3"
        : info.param.paper == SheetPaper::Letter                 ? "Letter"
                                                                 : "A4";
    return paper + (info.param.orientation == portrait ? "Portrait" : "Landscape") +
        std::to_string(info.param.months) + (info.param.pagePerMonth ? "PagesOfAMonth" : "Months");
}

INSTANTIATE_TEST_SUITE_P(
    Papers, MonthSheetOnPaperTest,
    ::testing::Values(
        PaperCase{SheetPaper::A4, portrait, 1, false}, PaperCase{SheetPaper::A4, portrait, 2, false},
        PaperCase{SheetPaper::A4, portrait, 6, false}, PaperCase{SheetPaper::A4, portrait, 12, false},
        PaperCase{SheetPaper::A4, landscape, 1, false}, PaperCase{SheetPaper::A4, landscape, 2, false},
        PaperCase{SheetPaper::A4, landscape, 6, false}, PaperCase{SheetPaper::A4, landscape, 12, false},
        PaperCase{SheetPaper::A3, portrait, 1, false}, PaperCase{SheetPaper::A3, portrait, 2, false},
        PaperCase{SheetPaper::A3, portrait, 6, false}, PaperCase{SheetPaper::A3, portrait, 12, false},
        PaperCase{SheetPaper::A3, landscape, 1, false}, PaperCase{SheetPaper::A3, landscape, 2, false},
        PaperCase{SheetPaper::A3, landscape, 6, false}, PaperCase{SheetPaper::A3, landscape, 12, false},
        PaperCase{SheetPaper::Letter, portrait, 1, false}, PaperCase{SheetPaper::Letter, portrait, 2, false},
        PaperCase{SheetPaper::Letter, portrait, 6, false}, PaperCase{SheetPaper::Letter, portrait, 12, false},
        PaperCase{SheetPaper::Letter, landscape, 1, false},
        PaperCase{SheetPaper::Letter, landscape, 2, false},
        PaperCase{SheetPaper::Letter, landscape, 6, false},
        PaperCase{SheetPaper::Letter, landscape, 12, false}, PaperCase{SheetPaper::A4, portrait, 12, true},
        PaperCase{SheetPaper::A3, landscape, 12, true}, PaperCase{SheetPaper::Letter, landscape, 2, true}),
    paperCaseName);

TEST_F(MonthSheetPagesTest, AYearOnA3LandscapeHasDayNumbersAboutOneAndAHalfTimesTheirSizeOnA4Portrait)
{
    const double a4 =
        wordHeight(write(requestOf(SheetPaper::A4, portrait, 12, false)), 1, QStringLiteral("15"));
    const double a3 =
        wordHeight(write(requestOf(SheetPaper::A3, landscape, 12, false)), 1, QStringLiteral("15"));
    ASSERT_GT(a4, 0);
    EXPECT_GE(a3 / a4, 1.35);
    EXPECT_LE(a3 / a4, 1.65);
}

// A year on A4 portrait, read at arm's length from a wall: 休 and 班 of
// every month, May's six rows included, at least 6 points high.
TEST_F(MonthSheetPagesTest, AYearOnA4PortraitHasOfficialMarksOfAtLeastSixPoints)
{
    const QString file = write(requestOf(SheetPaper::A4, portrait, 12, false));
    const std::vector<double> marks = officialMarkHeights(file, 1);
    // 2026 has 33 days off and 6 worked weekend days.
    EXPECT_EQ(marks.size(), 39U);
    for (const double height : marks)
        EXPECT_GE(height, 6.0);
}

TEST_F(MonthSheetPagesTest, APagePerMonthGivesEachMonthAPageHeadedWithItsYearAndMonth)
{
    const QString file = write(requestOf(SheetPaper::A4, portrait, 12, true));
    EXPECT_EQ(pdf::info(file, QStringLiteral("Pages")), QStringLiteral("12"));
    const QStringList pages = pdf::textInDrawingOrder(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 12);
    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(pages[month - 1].startsWith(QStringLiteral("2026年%1月\n").arg(month))) << month;
}

// February 2026 begins on a Sunday and ends on a Saturday: four weeks.
TEST_F(MonthSheetPagesTest, AMonthTakesOnlyTheRowsOfItsWeeks)
{
    SheetRequest request = requestOf(SheetPaper::A4, portrait, 1, false);
    request.firstMonth = 2;
    const QString february = write(request);
    request.firstMonth = 5; // six weeks: Friday the 1st to Sunday the 31st
    const QString may = write(request);
    const QRect februaryInk = inkBounds(pdf::firstPage(february, dotsPerInch));
    const QRect mayInk = inkBounds(pdf::firstPage(may, dotsPerInch));
    EXPECT_EQ(februaryInk, mayInk) << "either month fills the page";
    EXPECT_NEAR(wordHeight(february, 1, QStringLiteral("15")), wordHeight(may, 1, QStringLiteral("15")),
                0.01);
    // The 8th and the 15th stand in the second and third rows of either
    // month: four rows share the height six share in May.
    const auto rowHeight = [](const QString& file) {
        return wordBox(file, 1, QStringLiteral("15")).top() - wordBox(file, 1, QStringLiteral("8")).top();
    };
    EXPECT_NEAR(rowHeight(february) / rowHeight(may), 1.5, 0.02);
}

class MonthSheetOptionsTest : public MonthSheetPagesTest,
                              public ::testing::WithParamInterface<DisplayOptions> { };

TEST_P(MonthSheetOptionsTest, NamesRememberedDaysOnTheirDayAndTheYearAndMonthReadAsText)
{
    SheetRequest request = requestOf(SheetPaper::A4, portrait, 12, true);
    request.options = GetParam();
    request.rememberedDays = {
        {"granny", "奶奶生日", {DayCalendar::gregorian, 9, 14, false, 2000}},
        {"wedding", "爸爸妈妈的结婚纪念日快乐又长久", {DayCalendar::gregorian, 2, 20, false, 2000}}};
    const QString file = write(request);
    const QStringList pages = pdf::textInDrawingOrder(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 12);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_TRUE(pages[month - 1].contains(QStringLiteral("2026年")));
        EXPECT_TRUE(pages[month - 1].contains(QStringLiteral("2026年%1月").arg(month)));
    }
    // As a viewer searches it, with the layout's spacing: the page's
    // heading and its title band each name the year whole.
    const QStringList plainPages = pdf::text(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(plainPages.size(), 12);
    for (int month = 1; month <= 12; ++month) {
        EXPECT_GE(plainPages[month - 1].count(QStringLiteral("2026年")), 2) << month;
        EXPECT_FALSE(hasATornYear(plainPages[month - 1])) << plainPages[month - 1].toStdString();
    }
    // The name follows its day's number (with the stem-branch name, if
    // shown) and texts, before the next day's.
    static const QRegularExpression granny(QStringLiteral("\n14[ \n](?:[^\n]*\n){1,5}奶奶生日\n15[ \n]"));
    EXPECT_TRUE(granny.match(pages[8]).hasMatch()) << pages[8].toStdString();
    static const QRegularExpression wedding(QStringLiteral("\n20[ \n](?:[^\n]*\n){1,5}爸爸[^\n]*…\n21[ \n]"));
    EXPECT_TRUE(wedding.match(pages[1]).hasMatch()) << pages[1].toStdString();
    EXPECT_FALSE(pages[1].contains(QStringLiteral("又长久")));
}

INSTANTIATE_TEST_SUITE_P(OptionSets, MonthSheetOptionsTest,
                         ::testing::Values(DisplayOptions{false, false, false},
                                           DisplayOptions{true, false, false},
                                           DisplayOptions{true, true, true},
                                           DisplayOptions{false, true, true}));

// The print preview offers a page per month beside its paper and
// orientation, and shows the sheet as it would print: a year on one page,
// or on twelve once the choice is made.
TEST_F(MonthSheetPagesTest, ThePreviewOffersAPagePerMonthAndShowsItsPages)
{
    std::vector<int> pageCounts;
    bool offered = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr)
            return;
        watcher.stop();
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        auto* choice = preview->findChild<QAction*>(QStringLiteral("pagePerMonthAction"));
        offered = pages != nullptr && choice != nullptr && choice->isCheckable() && !choice->isChecked();
        if (offered) {
            pageCounts.push_back(pages->pageCount());
            choice->trigger();
            pageCounts.push_back(pages->pageCount());
        }
        preview->reject();
    });
    watcher.start(10);
    EXPECT_EQ(previewMonthSheet(requestOf(SheetPaper::A4, landscape, 12, false), nullptr),
              SheetOutcome::NotPrinted);
    EXPECT_TRUE(offered);
    EXPECT_EQ(pageCounts, (std::vector<int>{1, 12}));
}

} // namespace
