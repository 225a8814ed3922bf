#include "engine/cell_text_choice.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "view/cell_drawing.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor navy(0, 0, 128);
const QColor orange(255, 128, 0);

// The cell of day 15 in a month whose 1st is a Wednesday, in the 60 x 52 grid
// below a 30-pixel band: cell 17, column 3, row 2.
CellPlace dayFifteenOfAWednesdayMonth()
{
    return dayCellPlace(3, 15, 7, 30, 60, 52);
}

// A cell of an almanac year in column `column` (Wednesday unless given).
MonthCell contentOf(int day, std::string lunarText = "十五", int column = 3)
{
    MonthCell cell;
    cell.day = day;
    cell.column = column;
    cell.dayInk = inkOfWeekdayColumn(column);
    cell.almanacYear = true;
    cell.pillar = "甲子";
    cell.officer = DayOfficer{1, "建", false};
    cell.mansion = DayMansion{1, "角", false};
    cell.lunarInk = isSpecialLunarText(lunarText) ? Ink::Special : Ink::Plain;
    cell.lunarText = std::move(lunarText);
    return cell;
}

std::optional<TextItem> textItem(const CanvasDrawing& drawing, const QString& text)
{
    for (const DrawItem& item : drawing) {
        if (const auto* found = std::get_if<TextItem>(&item); found != nullptr && found->text == text)
            return *found;
    }
    return std::nullopt;
}

TEST(DayCellPlace, PutsADayInTheColumnOfItsWeekdayAndTheRowOfItsWeek)
{
    struct Case {
        int firstWeekday, day, x0, y0, column;
    };
    const Case cases[] = {
        {6, 31, 60, 290, 1}, // October 2011: the 31st needs the sixth row
        {0, 1, 0, 30, 0}, // February 2015 begins in the first cell
        {0, 28, 360, 186, 6}, // and ends in the fourth row
        {3, 15, 180, 134, 3},
    };
    for (const Case& c : cases) {
        const CellPlace place = dayCellPlace(c.firstWeekday, c.day, 7, 30, 60, 52);
        EXPECT_EQ(place.x0, c.x0) << c.day;
        EXPECT_EQ(place.y0, c.y0) << c.day;
        EXPECT_EQ(place.column, c.column) << c.day;
    }
}

TEST(CellDrawing, HighlightFillsTheInsideOfTheCellFirst)
{
    const CanvasDrawing drawing =
        cellDrawing(contentOf(15), dayFifteenOfAWednesdayMonth(), DisplayOptions{}, highlightFill);
    ASSERT_FALSE(drawing.empty());
    const auto* fill = std::get_if<FilledRectItem>(&drawing.front());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(*fill, (FilledRectItem{181, 135, 240, 186, QColor(180, 180, 255), QColor(192, 192, 192)}));
    const CanvasDrawing plain =
        cellDrawing(contentOf(15), dayFifteenOfAWednesdayMonth(), DisplayOptions{}, std::nullopt);
    EXPECT_EQ(std::get_if<FilledRectItem>(&plain.front()), nullptr);
}

struct OptionCase {
    DisplayOptions options;
    std::string name;
};

std::ostream& operator<<(std::ostream& out, const OptionCase& c)
{
    return out << c.name;
}

class CellDrawingOptions : public ::testing::TestWithParam<OptionCase> { };

TEST_P(CellDrawingOptions, PlaceEveryTextWhereTheOptionsLeaveRoom)
{
    const DisplayOptions options = GetParam().options;
    const CanvasDrawing drawing =
        cellDrawing(contentOf(15), dayFifteenOfAWednesdayMonth(), options, std::nullopt);

    const std::optional<TextItem> number = textItem(drawing, QStringLiteral("15"));
    ASSERT_TRUE(number);
    const int centred = 180 + (60 - smallFontWidth(QStringLiteral("15"))) / 2;
    EXPECT_EQ(number->position, QPoint(options.stemBranch ? 190 : centred, 136));
    EXPECT_EQ(number->font, dayNumberFont);

    const std::optional<TextItem> pillar = textItem(drawing, QStringLiteral("甲子"));
    EXPECT_EQ(pillar.has_value(), options.stemBranch);
    if (pillar) {
        EXPECT_EQ(pillar->position, QPoint(215, 136));
        EXPECT_EQ(pillar->color, navy);
    }
    const std::optional<TextItem> officer = textItem(drawing, QStringLiteral("建"));
    EXPECT_EQ(officer.has_value(), options.officer);
    if (officer) {
        EXPECT_EQ(officer->position, QPoint(225, 152));
    }
    const std::optional<TextItem> mansion = textItem(drawing, QStringLiteral("角"));
    EXPECT_EQ(mansion.has_value(), options.mansion);
    if (mansion) {
        EXPECT_EQ(mansion->position, QPoint(225, 168));
    }

    const std::optional<TextItem> lunar = textItem(drawing, QStringLiteral("十五"));
    ASSERT_TRUE(lunar);
    const int lunarCentred = 180 + (60 - smallFontWidth(QStringLiteral("十五"))) / 2;
    EXPECT_EQ(lunar->position, QPoint(options.officer || options.mansion ? 183 : lunarCentred, 160));
    EXPECT_EQ(lunar->font, smallFont);
}

INSTANTIATE_TEST_SUITE_P(EveryCombination, CellDrawingOptions,
                         ::testing::Values(OptionCase{{false, false, false}, "none"},
                                           OptionCase{{true, false, false}, "stemBranch"},
                                           OptionCase{{false, true, false}, "officer"},
                                           OptionCase{{false, false, true}, "mansion"},
                                           OptionCase{{true, true, false}, "stemBranchOfficer"},
                                           OptionCase{{true, false, true}, "stemBranchMansion"},
                                           OptionCase{{false, true, true}, "officerMansion"},
                                           OptionCase{{true, true, true}, "all"}),
                         [](const auto& info) { return info.param.name; });

TEST(CellDrawing, AOneDigitDaySitsCentredInTheRoomOfTwo)
{
    const CellPlace place = dayCellPlace(3, 5, 7, 30, 60, 52);
    const CanvasDrawing withPillar = cellDrawing(contentOf(5), place, {true, false, false}, std::nullopt);
    EXPECT_EQ(textItem(withPillar, QStringLiteral("5"))->position.x(),
              place.x0 + smallFontWidth(QStringLiteral("5")) / 2 + 10);
    const CanvasDrawing centred = cellDrawing(contentOf(5), place, {}, std::nullopt);
    EXPECT_EQ(textItem(centred, QStringLiteral("5"))->position.x(),
              place.x0 + (60 - smallFontWidth(QStringLiteral("5"))) / 2);
}

TEST(CellDrawing, OutsideTheAlmanacYearsOnlyTheNumberAndTheLunarTextAreDrawn)
{
    MonthCell content = contentOf(15);
    content.almanacYear = false;
    const CanvasDrawing drawing =
        cellDrawing(content, dayFifteenOfAWednesdayMonth(), {true, true, true}, std::nullopt);
    ASSERT_EQ(drawing.size(), 2u);
    // The number keeps the place the stem-branch option gives it, and the
    // lunar text the place the officer column leaves.
    EXPECT_EQ(textItem(drawing, QStringLiteral("15"))->position, QPoint(190, 136));
    EXPECT_EQ(textItem(drawing, QStringLiteral("十五"))->position, QPoint(183, 160));
}

TEST(CellDrawing, AnEmptyLunarTextIsNotDrawn)
{
    const CanvasDrawing drawing =
        cellDrawing(contentOf(15, ""), dayFifteenOfAWednesdayMonth(), {}, std::nullopt);
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_TRUE(textItem(drawing, QStringLiteral("15")));
}

TEST(CellDrawing, SundaysAreRedAndSaturdaysBlueInEveryRow)
{
    for (int day = 1; day <= 31; ++day) {
        const CellPlace place = dayCellPlace(2, day, 7, 30, 60, 52);
        const CanvasDrawing drawing = cellDrawing(contentOf(day, "初一", place.column), place, {}, std::nullopt);
        const QColor expected = place.column == 0 ? red : place.column == 6 ? blue : black;
        EXPECT_EQ(textItem(drawing, QString::number(day))->color, expected) << day;
        EXPECT_EQ(textItem(drawing, QStringLiteral("初一"))->color, black) << day;
    }
}

TEST(CellDrawing, AuspiciousOfficersAndMansionsAreOrange)
{
    MonthCell content = contentOf(15);
    content.officer->auspicious = true;
    const CanvasDrawing drawing =
        cellDrawing(content, dayFifteenOfAWednesdayMonth(), {false, true, true}, std::nullopt);
    EXPECT_EQ(textItem(drawing, QStringLiteral("建"))->color, orange);
    EXPECT_EQ(textItem(drawing, QStringLiteral("角"))->color, black);
}

// The box a text item covers: a full-width glyph is as wide as the font is
// high, a digit half of it.
QRect boxOf(const TextItem& item)
{
    int width = 0;
    for (const QChar c : item.text)
        width += c.unicode() < 0x80 ? item.font.pixelSize / 2 : item.font.pixelSize;
    return {item.position, QSize(width, item.font.pixelSize + 1)};
}

struct MarkCase {
    OfficialMark mark;
    const char* text; // nullptr: no mark
    QColor color;
};

// 休 red and 班 black in the lower left corner, inside the cell and clear of
// every other text whatever the options show; an ordinary day has neither.
TEST(CellDrawing, OfficialMarksTakeTheLowerLeftCornerThatNoOtherTextReaches)
{
    const MarkCase cases[] = {{OfficialMark::Rest, "休", red},
                              {OfficialMark::MakeUpWork, "班", black},
                              {OfficialMark::None, nullptr, black}};
    for (const MarkCase& c : cases) {
        for (const DisplayOptions options : {DisplayOptions{true, true, true}, DisplayOptions{false, false, false}}) {
            MonthCell content = contentOf(15, "国庆节");
            content.officialMark = c.mark;
            const CellPlace place = dayFifteenOfAWednesdayMonth();
            const CanvasDrawing drawing = cellDrawing(content, place, options, highlightFill);
            const std::optional<TextItem> rest = textItem(drawing, QStringLiteral("休"));
            const std::optional<TextItem> work = textItem(drawing, QStringLiteral("班"));
            if (c.text == nullptr) {
                EXPECT_FALSE(rest || work);
                continue;
            }
            const std::optional<TextItem> mark = c.mark == OfficialMark::Rest ? rest : work;
            ASSERT_TRUE(mark) << c.text;
            EXPECT_FALSE(c.mark == OfficialMark::Rest ? work : rest);
            EXPECT_EQ(mark->color, c.color) << c.text;
            EXPECT_EQ(mark->position, QPoint(place.x0 + 2, place.y0 + place.height - 12)) << c.text;
            EXPECT_TRUE(cellInside(place).contains(boxOf(*mark))) << c.text;
            for (const DrawItem& item : drawing) {
                const auto* text = std::get_if<TextItem>(&item);
                if (text != nullptr && text->text != mark->text) {
                    EXPECT_FALSE(boxOf(*text).intersects(boxOf(*mark))) << text->text.toStdString();
                }
            }
        }
    }
}

// On a sheet, a cell just as high as cellHeightForLargestMark says takes
// 休 at its largest face, inside the cell by the style's inset and clear of
// every other text, a remembered day's name included, whatever the options.
TEST(CellDrawing, ASheetCellOfTheHeightTheMarkNeedsHoldsItAtItsLargestClearOfTheRest)
{
    const int height = cellHeightForLargestMark(sheetCellStyle);
    const CellPlace place = dayCellPlace(3, 15, 7, 60, 60, height);
    const QRect inside = cellInside(place).adjusted(sheetCellStyle.officialMarkInset - 1, 0, 0,
                                                    1 - sheetCellStyle.officialMarkInset);
    for (int optionBits = 0; optionBits < 8; ++optionBits) {
        const DisplayOptions options{(optionBits & 1) != 0, (optionBits & 2) != 0, (optionBits & 4) != 0};
        SCOPED_TRACE(testing::Message() << "options " << optionBits);
        MonthCell content = contentOf(15, "国庆节");
        content.officialMark = OfficialMark::Rest;
        content.rememberedNames = {"妈妈生日"};
        const CanvasDrawing drawing = cellDrawing(content, place, options, std::nullopt, sheetCellStyle);
        const std::optional<TextItem> mark = textItem(drawing, QStringLiteral("休"));
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->font.pixelSize, sheetCellStyle.largestOfficialMark);
        EXPECT_TRUE(inside.contains(QRect(mark->position, QSize(mark->font.pixelSize, mark->font.pixelSize))));
        for (const DrawItem& item : drawing) {
            const auto* text = std::get_if<TextItem>(&item);
            if (text != nullptr && text->text != mark->text) {
                EXPECT_FALSE(boxOf(*text).intersects(boxOf(*mark))) << text->text.toStdString();
            }
        }
    }
}

// Every month start and festival a cell can show, a leap month's included,
// ends left of the officer and mansion column at x0 + 45 (a leap month drops
// its 大 or 小 for this: 闰二月小, 48 pixels wide, would reach x0 + 51).
TEST(CellDrawing, MonthStartsAndFestivalsKeepLeftOfTheOfficerColumn)
{
    std::vector<std::string> texts{std::string{newYearsEveName}};
    for (const LunarFestival& festival : lunarFestivals())
        texts.emplace_back(festival.name);
    for (std::int32_t month = 1; month <= 12; ++month) {
        for (const bool isLeap : {false, true}) {
            for (const std::int32_t length : {29, 30})
                texts.push_back(monthStartText(lunarMonthNameOf(month), length, isLeap));
        }
    }
    const CellPlace place = dayFifteenOfAWednesdayMonth();
    for (const std::string& text : texts) {
        const CanvasDrawing drawing = cellDrawing(contentOf(15, text), place, {false, true, true}, std::nullopt);
        const std::optional<TextItem> lunar = textItem(drawing, QString::fromStdString(text));
        ASSERT_TRUE(lunar) << text;
        EXPECT_LE(lunar->position.x() + smallFontWidth(lunar->text), place.x0 + 45) << text;
    }
}

TEST(SpecialLunarText, DayNamesAreBlackAndEverythingElseRed)
{
    const std::pair<std::string, bool> cases[] = {
        {"初一", false},  {"初十", false},  {"十五", false},  {"廿九", false},  {"三十", false}, {"二十", false},
        {"十月大", true}, {"三月小", true}, {"二月大", true}, {"正月小", true}, {"冬月大", true},
        {"二月二", true}, {"闰二月", true}, {"闰十月", true}, {"除夕", true},
        {"清明", true},   {"春节", true},   {"元宵节", true}, {"重阳节", true},
    };
    for (const auto& [text, special] : cases)
        EXPECT_EQ(isSpecialLunarText(text), special) << text;
}

} // namespace

namespace {

// The cell drawn alone on white at `scale`, as the canvas and the sheets
// draw it.
QImage paintedCell(const MonthCell& content, const CellPlace& place, const DisplayOptions& options, qreal scale)
{
    QImage image(qCeil((place.x0 + place.width + 1) * scale), qCeil((place.y0 + place.height + 1) * scale),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDrawing(painter, cellDrawing(content, place, options, std::nullopt));
    return image;
}

// The device pixels of the square the mark's triangle lies in.
QRect markSquare(const CellPlace& place, qreal scale)
{
    return {QPoint(qFloor((place.x0 + 1) * scale), qFloor((place.y0 + 1) * scale)),
            QPoint(qCeil((place.x0 + 1 + rememberedMarkSize) * scale) - 1,
                   qCeil((place.y0 + 1 + rememberedMarkSize) * scale) - 1)};
}

} // namespace

// The remembered days' triangle takes a corner where no ink of another text
// falls, at scale 1 and 2, whatever the options, for a day of one digit and
// of two (which moves the number left), in the weekday inks: nothing it
// covers is lost. Drawn, it fills its corner in red.
TEST(CellDrawing, TheRememberedMarkTakesACornerNoTextInks)
{
    const QColor red(255, 0, 0);
    for (const qreal scale : {1.0, 2.0}) {
        for (int optionBits = 0; optionBits < 8; ++optionBits) {
            const DisplayOptions options{(optionBits & 1) != 0, (optionBits & 2) != 0, (optionBits & 4) != 0};
            for (const int day : {1, 8, 15, 28}) {
                SCOPED_TRACE(testing::Message() << "scale " << scale << " options " << optionBits << " day " << day);
                MonthCell content = contentOf(day, "国庆节");
                content.officialMark = OfficialMark::Rest;
                const CellPlace place = dayFifteenOfAWednesdayMonth();
                const QRect square = markSquare(place, scale);
                const QImage unmarked = paintedCell(content, place, options, scale);
                int inked = 0;
                for (int x = square.left(); x <= square.right(); ++x) {
                    for (int y = square.top(); y <= square.bottom(); ++y)
                        inked += unmarked.pixel(x, y) == qRgb(255, 255, 255) ? 0 : 1;
                }
                EXPECT_EQ(inked, 0);

                content.rememberedNames = {"妈妈生日"};
                const QImage marked = paintedCell(content, place, options, scale);
                EXPECT_EQ(QColor(marked.pixel(square.topLeft())), red);
                EXPECT_EQ(QColor(marked.pixel(square.topLeft() + QPoint(qFloor(4 * scale), 0))), red);
                EXPECT_EQ(QColor(marked.pixel(square.bottomRight())), QColor(Qt::white)) << "not a triangle";
            }
        }
    }
}
