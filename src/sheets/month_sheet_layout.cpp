#include "sheets/month_sheet_layout.h"

#include <algorithm>

namespace {

// The title band's share of the printable height.
constexpr double titleShare = 0.06;
// The white between neighbouring blocks, a share of the printable area's
// shorter side: enough to tell the months apart, little enough to fill.
constexpr double gapShare = 0.025;
// A grid fills its area when its blocks cover this share of it both ways,
// less than the whole so that the title band may take its share.
constexpr double wellFilledShare = 0.9;

// The largest block inside `slot` whose aspect keeps within the stretch.
QSizeF blockIn(const QSizeF& slot)
{
    const double aspect = std::clamp(slot.width() / slot.height(), monthBlockAspect / monthBlockStretch,
                                     monthBlockAspect * monthBlockStretch);
    return slot.width() / slot.height() > aspect ? QSizeF(slot.height() * aspect, slot.height())
                                                 : QSizeF(slot.width(), slot.width() / aspect);
}

struct Grid {
    int columns = 1;
    int rows = 1;
};

QSizeF slotOf(const QSizeF& area, const Grid& grid, double gap)
{
    return {(area.width() - gap * (grid.columns - 1)) / grid.columns,
            (area.height() - gap * (grid.rows - 1)) / grid.rows};
}

// The share of the area the grid's blocks cover in its fuller direction's
// partner: the lesser of the two shares.
double filledShare(const QSizeF& area, const Grid& grid, const QSizeF& block, double gap)
{
    const double width = block.width() * grid.columns + gap * (grid.columns - 1);
    const double height = block.height() * grid.rows + gap * (grid.rows - 1);
    return std::min(width / area.width(), height / area.height());
}

// The grid with the largest blocks among those with no empty row that fill
// the area both ways; where none fills it, the one with the largest blocks.
Grid bestGrid(const QSizeF& area, int months, double gap)
{
    Grid best;
    double bestArea = -1;
    bool bestFills = false;
    for (int columns = 1; columns <= months; ++columns) {
        const int rows = (months + columns - 1) / columns;
        if ((rows - 1) * columns >= months)
            continue;
        const Grid grid{columns, rows};
        const QSizeF block = blockIn(slotOf(area, grid, gap));
        const bool fills = filledShare(area, grid, block, gap) >= wellFilledShare;
        const double blockArea = block.width() * block.height();
        // Equal blocks favour the grid that leaves fewer places empty.
        if (fills > bestFills || (fills == bestFills && blockArea > bestArea * 1.0001)) {
            best = grid;
            bestArea = blockArea;
            bestFills = fills;
        }
    }
    return best;
}

} // namespace

MonthSheetLayout monthSheetLayout(const QSizeF& printable, int months, bool titled)
{
    MonthSheetLayout layout;
    if (months < 1 || printable.isEmpty())
        return layout;
    const double titleHeight = titled ? printable.height() * titleShare : 0;
    const QSizeF area(printable.width(), printable.height() - titleHeight);
    const double gap = std::min(printable.width(), printable.height()) * gapShare;
    const Grid grid = bestGrid(area, months, gap);
    const QSizeF slot = slotOf(area, grid, gap);
    const QSizeF block = blockIn(slot);
    layout.columns = grid.columns;
    layout.rows = grid.rows;
    // The blocks close up to one another, the grid centred in the area.
    const QSizeF used(block.width() * grid.columns + gap * (grid.columns - 1),
                      block.height() * grid.rows + gap * (grid.rows - 1));
    const double left = (area.width() - used.width()) / 2;
    const double top = titleHeight + (area.height() - used.height()) / 2;
    if (titled)
        layout.title = QRectF(left, top - titleHeight, used.width(), titleHeight);
    for (int month = 0; month < months; ++month) {
        const int column = month % grid.columns;
        const int row = month / grid.columns;
        layout.months.emplace_back(left + column * (block.width() + gap), top + row * (block.height() + gap),
                                   block.width(), block.height());
    }
    return layout;
}

double monthTextScale(const QRectF& block, const QSizeF& page)
{
    return std::min(block.width() / page.width(), block.height() / page.height());
}
