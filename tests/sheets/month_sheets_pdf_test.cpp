#include "pdf_reading.h"
#include "sheet_window.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/month_sheets.h"
#include "view/display_options.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_template_file.h"

#include <algorithm>
#include <ostream>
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

// Rows 2 and on of the four- and seven-row sheets, each split in two halves,
// in the order the pages fill them.
std::vector<CellArea> firstHalves(int count)
{
    std::vector<CellArea> halves;
    for (int i = 0; i < count; ++i)
        halves.push_back({i / 2 + 2, i % 2 == 0 ? 1 : 4, 1, 3});
    return halves;
}

struct SheetSize {
    int months;
    const char* title;
    std::vector<CellArea> pictureAreas;
    std::vector<Month> pages;
};

void PrintTo(const SheetSize& size, std::ostream* out)
{
    *out << size.months << " months";
}

// The sheets of the window at 20 May 2024, written to PDF files and read
// back: the page, its title, the pictures and where they lie, and the
// months they show.
class MonthSheetPdfTest : public SheetWindow, public ::testing::WithParamInterface<SheetSize> {
protected:
    static constexpr int dotsPerInch = 30;

    // The pages of these months as a run draws them, with the window's options.
    std::vector<QImage> expectedPages(const std::vector<Month>& months)
    {
        std::vector<QImage> pages;
        for (const auto& [year, month] : months)
            pages.push_back(plain(renderMonthPage(state.tables, year, month, displayOptionsOf(*window),
                                                  QSize(421, 375))));
        return pages;
    }

    static QImage plain(const QImage& image)
    {
        QImage result = image.convertToFormat(QImage::Format_RGB32);
        result.setDevicePixelRatio(1);
        return result;
    }

    // The area's pixels on the page drawn at dotsPerInch, a pixel in from its
    // edges so that a neighbour's smoothing does not reach in.
    static QRect onPage(const SheetTemplate& sheetTemplate, const CellArea& area)
    {
        const QRect tenths = areaRect(sheetTemplate, area)
                                 .translated(sheetTemplate.margins.left(), sheetTemplate.margins.top());
        const double scale = dotsPerInch / 254.0;
        return QRect(QPoint(qCeil(tenths.left() * scale), qCeil(tenths.top() * scale)),
                     QPoint(qFloor(tenths.right() * scale), qFloor(tenths.bottom() * scale)))
            .adjusted(1, 1, -1, -1);
    }

    static int inkedPixels(const QImage& page, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(page.pixel(x, y)) < 250 ? 1 : 0;
        }
        return count;
    }

    void expectPicturesInTheirCells(const SheetSize& size)
    {
        const SheetTemplate sheetTemplate =
            parseSheetTemplate(embeddedTemplate(*templateForMonths(size.months))).sheetTemplate.value();
        const QImage page = pdf::firstPage(pdfFile(), dotsPerInch);
        ASSERT_FALSE(page.isNull());
        const bool titled = size.title[0] != '\0';
        for (const TemplateCell& cell : sheetTemplate.cells) {
            const CellArea& area = cell.area;
            const int ink = inkedPixels(page, onPage(sheetTemplate, area));
            if (std::count(size.pictureAreas.begin(), size.pictureAreas.end(), area) > 0)
                EXPECT_GT(ink, 200) << "cell " << area.row << ", " << area.column << " holds a month";
            else if (area.row == 1 && titled)
                EXPECT_GT(ink, 0) << "the title row holds the title";
            else
                EXPECT_EQ(ink, 0) << "cell " << area.row << ", " << area.column << " is empty";
        }
    }

    void expectPagesOf(const std::vector<Month>& months)
    {
        const std::vector<QImage> printed = pdf::images(pdfFile());
        const std::vector<QImage> expected = expectedPages(months);
        ASSERT_EQ(printed.size(), expected.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i].size(), QSize(1263, 1125)) << "three times the canvas";
            EXPECT_TRUE(plain(printed[i]) == expected[i])
                << "page " << i + 1 << " is not " << months[i].first << "-" << months[i].second;
        }
    }
};

TEST_P(MonthSheetPdfTest, GivesOnePageWithItsMonthsInTheirCellsAndItsTitle)
{
    const SheetSize& size = GetParam();
    start();
    printToPdf(size.months);

    EXPECT_EQ(pdf::info(pdfFile(), QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdf::info(pdfFile(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(pdf::text(pdfFile()).trimmed(), QString::fromUtf8(size.title));
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2024"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("5"));
    expectPicturesInTheirCells(size);
    expectPagesOf(size.pages);
}

INSTANTIATE_TEST_SUITE_P(
    SheetSizes, MonthSheetPdfTest,
    ::testing::Values(SheetSize{1, "5月日历", {{1, 1, 1, 6}}, monthsFrom(2024, 5, 1)},
                      SheetSize{2, "", {{1, 1, 1, 6}, {2, 1, 1, 6}}, monthsFrom(2024, 5, 2)},
                      SheetSize{4, "", firstHalves(4), monthsFrom(2024, 5, 4)},
                      SheetSize{6, "", firstHalves(6), monthsFrom(2024, 5, 6)},
                      SheetSize{8, "8个月日历", firstHalves(8), monthsFrom(2024, 5, 8)},
                      // May 2024 to February 2025.
                      SheetSize{10, "10个月日历", firstHalves(10), monthsFrom(2024, 5, 10)},
                      // The year of the year box, whatever the month box shows.
                      SheetSize{12, "2024年日历", firstHalves(12), monthsFrom(2024, 1, 12)}),
    [](const ::testing::TestParamInfo<SheetSize>& info) {
        return std::to_string(info.param.months) + "Months";
    });

using CalendarEndTest = SheetWindow;

TEST_F(CalendarEndTest, PagesPastTheCalendarsLastMonthAreLeftOut)
{
    start(makeDateTime(2024, 12, 20, 10, 30));
    typeInto(window->yearBox, QStringLiteral("9999"));
    printToPdf(2);
    EXPECT_EQ(pdf::imageCount(pdfFile()), 1);
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("9999"));
}

} // namespace
