#include "view/cell_drawing.h"

#include "ui/calendar_colors.h"
#include "ui/song_font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

using calendarColor::navy;
using calendarColor::silver;

// Positions are worked out in real numbers and truncated toward zero.
int truncated(double position)
{
    return static_cast<int>(position);
}

int dayNumberX(const CellPlace& place, const QString& number, const DisplayOptions& options)
{
    const double width = smallFontWidth(number);
    if (!options.stemBranch)
        return truncated(place.x0 + (place.width - width) / 2);
    // A single digit sits centred in the room of two, leaving the right of the
    // cell to the stem-branch name.
    return number.size() == 1 ? truncated(place.x0 + width / 2 + 10) : place.x0 + 10;
}

Ink inkOfMark(bool auspicious)
{
    return auspicious ? Ink::Auspicious : Ink::Plain;
}

// The stem-branch name stands 35 pixels into the cell, where the Song face's
// bitmaps end its ink two pixels before the cell's right line. On a scaled
// screen the outlines reach further right, and the name moves left by as
// much, so that it keeps that margin.
int stemBranchX(const CellPlace& place, const QString& pillar)
{
    constexpr int rightMargin = 2;
    const QRectF ink = QFontMetricsF(songFont(smallFont.pixelSize, smallFont.bold)).boundingRect(pillar);
    return std::min(place.x0 + 35, place.x0 + place.width - rightMargin - qCeil(ink.right()));
}

void addAlmanacMarks(CanvasDrawing& drawing, const MonthCell& cell, const CellPlace& place,
                     const DisplayOptions& options)
{
    if (options.stemBranch) {
        const QString pillar = QString::fromStdString(cell.pillar);
        drawing.push_back(TextItem{{stemBranchX(place, pillar), place.y0 + 2}, pillar, navy, smallFont});
    }
    if (options.officer && cell.officer)
        drawing.push_back(TextItem{{place.x0 + 45, place.y0 + 18},
                                   QString::fromStdString(cell.officer->name),
                                   calendarColor::ofInk(inkOfMark(cell.officer->auspicious)),
                                   smallFont});
    if (options.mansion && cell.mansion)
        drawing.push_back(TextItem{{place.x0 + 45, place.y0 + 34},
                                   QString::fromStdString(cell.mansion->name),
                                   calendarColor::ofInk(inkOfMark(cell.mansion->auspicious)),
                                   smallFont});
}

void addLunarText(CanvasDrawing& drawing, const MonthCell& cell, const CellPlace& place,
                  const DisplayOptions& options)
{
    if (cell.lunarText.empty())
        return;
    const QString text = QString::fromStdString(cell.lunarText);
    // With an officer or mansion column the text keeps to the left of it.
    const int x = options.officer || options.mansion
        ? place.x0 + 3
        : truncated(place.x0 + (place.width - static_cast<double>(smallFontWidth(text))) / 2);
    drawing.push_back(TextItem{{x, place.y0 + 26}, text, calendarColor::ofInk(cell.lunarInk), smallFont});
}

// Where the lunar text's line ends, 26 pixels into the cell.
constexpr int lunarTextBottom = 26 + 12;

// The face of 休 and 班: as large as the style allows in the room between
// the lunar text and the cell's bottom line.
CanvasFont officialMarkFontIn(const CellPlace& place, const CellStyle& style)
{
    const int room = place.height - lunarTextBottom - style.officialMarkInset;
    const int largest = std::max(officialMarkFont.pixelSize, style.largestOfficialMark);
    return {std::clamp(room, officialMarkFont.pixelSize, largest), false};
}

// 休 in red, 班 in the plain ink, in the cell's lower left corner: below the
// lunar text and left of the mansion, the one corner no other text reaches
// whatever the options. Returns the top and right edges of its place: the
// cell's bottom and left lines for a day without a mark.
std::pair<int, int> addOfficialMark(CanvasDrawing& drawing, const MonthCell& cell, const CellPlace& place,
                                    const CellStyle& style)
{
    if (cell.officialMark == OfficialMark::None)
        return {place.y0 + place.height, place.x0};
    const bool rest = cell.officialMark == OfficialMark::Rest;
    const CanvasFont font = officialMarkFontIn(place, style);
    const int x = place.x0 + 1 + style.officialMarkInset;
    const int y = place.y0 + place.height - font.pixelSize - style.officialMarkInset;
    drawing.push_back(TextItem{{x, y},
                               rest ? QStringLiteral("休") : QStringLiteral("班"),
                               calendarColor::ofInk(rest ? Ink::Special : Ink::Plain),
                               font});
    return {y, x + font.pixelSize};
}

QString rememberedNamesText(const MonthCell& cell)
{
    QStringList names;
    for (const std::string& name : cell.rememberedNames)
        names.push_back(QString::fromStdString(name));
    return names.join(QStringLiteral("、"));
}

// The names of the remembered days in small red text, cut with "…" where
// their room ends: in a line of their own below the lunar text (and the
// officer and mansion) where the cell is tall enough, else in the bottom
// line, right of the mark of an official day (whose top is `markTop`,
// ending at `markRight`) and left of the officer and mansion column.
void addRememberedNames(CanvasDrawing& drawing, const MonthCell& cell, const CellPlace& place,
                        const DisplayOptions& options, int markTop, int markRight)
{
    if (cell.rememberedNames.empty())
        return;
    constexpr int gap = 2;
    constexpr int almanacColumnBottom = 34 + 12;
    const bool almanacColumn = options.officer || options.mansion;
    const int ownLineTop = place.y0 + (almanacColumn ? almanacColumnBottom : lunarTextBottom) + gap;
    const bool ownLine = ownLineTop + smallFont.pixelSize + gap <= markTop;
    const int left = ownLine ? place.x0 + 1 + gap : markRight + gap + 1;
    const int right = !ownLine && almanacColumn ? place.x0 + 44 : place.x0 + place.width - gap;
    const int top = ownLine ? ownLineTop : place.y0 + place.height - smallFont.pixelSize - 3;
    const QString text = QFontMetrics(songFont(smallFont.pixelSize, smallFont.bold))
                             .elidedText(rememberedNamesText(cell), Qt::ElideRight, right - left);
    drawing.push_back(TextItem{{left, top}, text, calendarColor::ofInk(Ink::Special), smallFont});
}

} // namespace

CellPlace dayCellPlace(int firstWeekday, int day, int columns, int top, int cellWidth, int cellHeight)
{
    const int cell = firstWeekday + day - 1;
    const int column = cell % columns;
    const int row = cell / columns;
    return {column * cellWidth, row * cellHeight + top, cellWidth, cellHeight, column};
}

int cellHeightForLargestMark(const CellStyle& style)
{
    // A pixel between the lunar text and the mark, so that their ink never
    // meets.
    constexpr int gap = 1;
    return lunarTextBottom + gap + std::max(officialMarkFont.pixelSize, style.largestOfficialMark) +
        style.officialMarkInset;
}

QRect cellInside(const CellPlace& place)
{
    return {place.x0 + 1, place.y0 + 1, place.width - 1, place.height - 1};
}

CanvasDrawing cellDrawing(const MonthCell& cell, const CellPlace& place, const DisplayOptions& options,
                          std::optional<QColor> fill, const CellStyle& style)
{
    CanvasDrawing drawing;
    if (fill)
        drawing.push_back(FilledRectItem{place.x0 + 1, place.y0 + 1, place.x0 + place.width,
                                         place.y0 + place.height, *fill, silver});
    const QString number = QString::number(cell.day);
    drawing.push_back(TextItem{{dayNumberX(place, number, options), place.y0 + 2},
                               number,
                               calendarColor::ofInk(cell.dayInk),
                               dayNumberFont});
    if (cell.almanacYear)
        addAlmanacMarks(drawing, cell, place, options);
    addLunarText(drawing, cell, place, options);
    const auto [markTop, markRight] = addOfficialMark(drawing, cell, place, style);
    if (style.namesRemembered)
        addRememberedNames(drawing, cell, place, options, markTop, markRight);
    const CanvasDrawing mark = rememberedMarkDrawing(cell, place);
    drawing.insert(drawing.end(), mark.begin(), mark.end());
    return drawing;
}

// A small red triangle in the cell's upper left corner, like the corner of a
// page turned down: left of the day number (which starts 10 pixels in when
// the stem-branch name takes the right) and above the lunar text, so it
// hides no text whatever the options. Rows of whole pixels keep its edge
// sharp at any scale.
CanvasDrawing rememberedMarkDrawing(const MonthCell& cell, const CellPlace& place)
{
    CanvasDrawing drawing;
    if (cell.rememberedNames.empty())
        return drawing;
    const QColor red = calendarColor::ofInk(Ink::Special);
    for (int row = 0; row < rememberedMarkSize; ++row) {
        const int y = place.y0 + 1 + row;
        drawing.push_back(LineItem{{place.x0 + 1, y}, {place.x0 + rememberedMarkSize - row, y}, red});
    }
    return drawing;
}
