#include "data/official_month_page.h"
#include "engine/month_page.h"
#include "pdf_reading.h"
#include "sheet_window.h"
#include "sheets/month_sheets.h"

#include <QRegularExpression>

#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Month = std::pair<int, int>;

std::vector<Month> monthsFrom(int year, int month, int count)
{
    std::vector<Month> months;
    for (int i = 0; i < count; ++i)
        months.emplace_back(year + (month - 1 + i) / 12, (month - 1 + i) % 12 + 1);
    return months;
}

// A day as the PDF's text gives it back: its number, the text below it and
// its mark of an official rest day (休) or make-up workday (班), if any.
using PrintedDay = std::tuple<QString, QString, QString>;

// A month page as the PDF's text gives it back: its title band's year and
// month, and its days.
struct PrintedMonth {
    Month month;
    std::vector<PrintedDay> days;
};

bool isOfficialMark(const QString& line)
{
    return line == QStringLiteral("休") || line == QStringLiteral("班");
}

// Pages are read in drawing order: the title band ("2024年 甲辰 5月 己巳"),
// the weekday band, then each day's number, its lunar text and its mark.
std::vector<PrintedMonth> printedMonths(const QString& text)
{
    static const QRegularExpression titleBand(QStringLiteral("^(\\d+)年.*?\\s(\\d+)月"));
    std::vector<PrintedMonth> months;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch band = titleBand.match(lines[i]);
        if (band.hasMatch()) {
            months.push_back({{band.captured(1).toInt(), band.captured(2).toInt()}, {}});
            ++i; // the weekday band
        } else if (lines[i] == QStringLiteral("休") || lines[i] == QStringLiteral("班")) {
            continue;
        } else if (!months.empty() && i + 1 < lines.size()) {
            const bool marked = i + 2 < lines.size() && isOfficialMark(lines[i + 2]);
            months.back().days.emplace_back(lines[i], lines[i + 1], marked ? lines[i + 2] : QString());
            i += marked ? 2 : 1;
        }
    }
    return months;
}

struct SheetSize {
    int months;
    // The sheet's printed title, which also names the document.
    const char* title;
    std::vector<Month> pages;
};

void PrintTo(const SheetSize& size, std::ostream* out)
{
    *out << size.months << " months";
}

// The sheets of the window at 20 May 2024, written to PDF files and read
// back: one page named as the sheet, its title naming the years of its
// months, and every month with every
// day and its lunar text as text, in the order of the cells.
class MonthSheetPdfTest : public SheetWindow, public ::testing::WithParamInterface<SheetSize> {
protected:
    static QString markText(OfficialMark mark)
    {
        return mark == OfficialMark::Rest         ? QStringLiteral("休")
            : mark == OfficialMark::MakeUpWork ? QStringLiteral("班")
                                               : QString();
    }

    void expectDaysOf(const std::vector<Month>& months)
    {
        const std::vector<PrintedMonth> printed = printedMonths(pdf::textInDrawingOrder(pdfFile()));
        ASSERT_EQ(printed.size(), months.size());
        for (std::size_t i = 0; i < months.size(); ++i) {
            const auto [year, month] = months[i];
            EXPECT_EQ(printed[i].month, months[i]) << "page " << i + 1;
            const MonthPage page =
                withOfficialDays(monthPage(year, month, state.model.options));
            std::vector<PrintedDay> expected;
            for (std::int32_t day = 1; page.cellOfDay(day) != nullptr; ++day) {
                const MonthCell& cell = *page.cellOfDay(day);
                expected.emplace_back(QString::number(day), QString::fromStdString(cell.lunarText),
                                      markText(cell.officialMark));
            }
            EXPECT_EQ(printed[i].days, expected) << year << "-" << month;
        }
    }
};

TEST_P(MonthSheetPdfTest, GivesOnePageOfTextNamedAsTheSheetWithItsMonthsDaysAndLunarTexts)
{
    const SheetSize& size = GetParam();
    start();
    printToPdf(size.months);

    EXPECT_EQ(pdf::info(pdfFile(), QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdf::info(pdfFile(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    const QString title = QString::fromUtf8(size.title);
    EXPECT_EQ(pdf::info(pdfFile(), QStringLiteral("Title")), title);
    EXPECT_EQ(pdf::info(pdfFile(), QStringLiteral("Creator")), QStringLiteral("Varnadel"));
    EXPECT_EQ(pdf::imageCount(pdfFile()), 0) << "the pages are lines and text, not pictures";
    const QString text = pdf::textInDrawingOrder(pdfFile());
    EXPECT_TRUE(text.startsWith(title + QLatin1Char('\n'))) << text.left(40).toStdString();
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2024"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("5"));
    expectDaysOf(size.pages);
}

INSTANTIATE_TEST_SUITE_P(
    SheetSizes, MonthSheetPdfTest,
    ::testing::Values(SheetSize{1, "2024年5月日历", monthsFrom(2024, 5, 1)},
                      SheetSize{2, "2024年5月—6月日历", monthsFrom(2024, 5, 2)},
                      SheetSize{4, "2024年5月—8月日历", monthsFrom(2024, 5, 4)},
                      SheetSize{6, "2024年5月—10月日历", monthsFrom(2024, 5, 6)},
                      SheetSize{8, "2024年5月—12月日历", monthsFrom(2024, 5, 8)},
                      // May 2024 to February 2025.
                      SheetSize{10, "2024年5月—2025年2月日历", monthsFrom(2024, 5, 10)},
                      // The year of the year box, whatever the month box shows.
                      SheetSize{12, "2024年日历", monthsFrom(2024, 1, 12)}),
    [](const ::testing::TestParamInfo<SheetSize>& info) {
        return std::to_string(info.param.months) + "Months";
    });

using SheetOfficialMarks = SheetWindow;

// February 2024 on the year's sheet: 春节 off from the 10th to the 17th,
// Sunday the 4th and Saturday the 18th worked, the 9th and the 19th ordinary.
TEST_F(SheetOfficialMarks, RestDaysAndMakeUpWorkdaysCarryTheirMarkOrdinaryDaysNone)
{
    start();
    printToPdf(12);
    const std::vector<PrintedMonth> printed = printedMonths(pdf::textInDrawingOrder(pdfFile()));
    ASSERT_EQ(printed.size(), 12u);
    ASSERT_EQ(printed[1].month, Month(2024, 2));
    const std::vector<PrintedDay>& days = printed[1].days;
    ASSERT_EQ(days.size(), 29u);
    for (int day = 10; day <= 17; ++day)
        EXPECT_EQ(std::get<2>(days[day - 1]), QStringLiteral("休")) << day;
    EXPECT_EQ(std::get<2>(days[3]), QStringLiteral("班"));
    EXPECT_EQ(std::get<2>(days[17]), QStringLiteral("班"));
    EXPECT_EQ(std::get<2>(days[8]), QString());
    EXPECT_EQ(std::get<2>(days[18]), QString());
}

using CalendarEndTest = SheetWindow;

TEST_F(CalendarEndTest, PagesPastTheCalendarsLastMonthAreLeftOut)
{
    start(makeDateTime(2024, 12, 20, 10, 30));
    typeInto(window->yearBox, QStringLiteral("9999"));
    printToPdf(2);
    const std::vector<PrintedMonth> printed = printedMonths(pdf::textInDrawingOrder(pdfFile()));
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0].month, Month(9999, 12));
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("9999"));
}

// A first month the calendar lacks makes no sheet and writes nothing.
TEST_F(CalendarEndTest, AYearTheCalendarLacksPrintsNothing)
{
    start();
    for (const auto& [year, month] : {Month{50, 5}, Month{10000, 1}, Month{2024, 13}}) {
        SheetRequest request;
        request.firstYear = year;
        request.firstMonth = month;
        EXPECT_EQ(writeMonthSheetPdf(request, QFile::encodeName(pdfFile())),
                  SheetOutcome::NothingToPrint);
        EXPECT_FALSE(QFile::exists(pdfFile()));
    }
}

using AlmanacWordsSheetTest = SheetWindow;

// The PDF's text of a one-month sheet names the days as the window and `cal`
// do: the first day of leap month 2 of 2023, its second day (no second
// 二月二), 除夕 of lunar 2023 and the 20th of 正月 2024.
TEST_F(AlmanacWordsSheetTest, LeapMonthStartEveAndTwentieth)
{
    const auto printedDay = [this](int day) {
        printToPdf(1);
        const std::vector<PrintedMonth> printed = printedMonths(pdf::textInDrawingOrder(pdfFile()));
        return printed.size() == 1 && printed[0].days.size() >= static_cast<std::size_t>(day)
            ? printed[0].days.at(static_cast<std::size_t>(day - 1))
            : PrintedDay{};
    };
    const auto expected = [](int day, const char* text) {
        return PrintedDay{QString::number(day), QString::fromUtf8(text), QString()};
    };
    start(makeDateTime(2023, 3, 1, 10, 30));
    EXPECT_EQ(printedDay(22), expected(22, "闰二月"));
    EXPECT_EQ(printedDay(23), expected(23, "初二"));
    typeInto(window->yearBox, QStringLiteral("2024"));
    typeInto(window->monthBox, QStringLiteral("2"));
    EXPECT_EQ(printedDay(9), expected(9, "除夕"));
    EXPECT_EQ(printedDay(29), expected(29, "二十"));
}

} // namespace

namespace {

using RememberedDaysSheetTest = SheetWindow;

// A remembered day handed to the sheet wears the window's corner mark and
// its name in its day's cell, and nothing else of the page changes:
// September 2024 printed with and without a lunar 8-15 day differ only
// within one cell, whose upper left corner is inked (the page is read in
// grey).
TEST_F(RememberedDaysSheetTest, ARememberedDayWearsItsMarkAndNameInItsCellAndNothingElseChanges)
{
    start();
    SheetRequest request;
    request.firstYear = 2024;
    request.firstMonth = 9;
    const QString plainFile = output.filePath(QStringLiteral("plain.pdf"));
    ASSERT_EQ(writeMonthSheetPdf(request, QFile::encodeName(plainFile)), SheetOutcome::Printed);
    request.rememberedDays = {{"uid", "中秋", {DayCalendar::lunar, 8, 15, false, 2000}}};
    ASSERT_EQ(writeMonthSheetPdf(request, QFile::encodeName(pdfFile())), SheetOutcome::Printed);

    const QImage plain = pdf::firstPage(plainFile, 150).convertToFormat(QImage::Format_RGB32);
    const QImage marked = pdf::firstPage(pdfFile(), 150).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plain.size(), marked.size());
    QRect changed;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != marked.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(changed.isEmpty()) << "the sheet shows no mark";
    // September 2024 spans five weeks of seven days.
    EXPECT_LE(changed.width(), plain.width() / 7) << "more than a cell changed";
    EXPECT_LE(changed.height(), plain.height() / 5) << "more than a cell changed";
    constexpr int corner = 8;
    int inked = 0;
    for (int y = changed.top(); y < changed.top() + corner; ++y) {
        for (int x = changed.left(); x < changed.left() + corner; ++x)
            inked += qGray(marked.pixel(x, y)) < 200 ? 1 : 0;
    }
    EXPECT_GE(inked * 4, corner * corner) << "the mark is too faint";
    EXPECT_TRUE(pdf::textInDrawingOrder(pdfFile()).contains(QStringLiteral("\n中秋\n")));
}

} // namespace
