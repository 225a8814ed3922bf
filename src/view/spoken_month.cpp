#include "view/spoken_month.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace {

void notifyCell(QWidget& canvas, int cell, QAccessible::Event type)
{
    if (cell < 0)
        return;
    QAccessibleEvent event(&canvas, type);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

void notifyNames(QWidget& canvas)
{
    QAccessibleEvent month(&canvas, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&month);
    for (int cell = 0; cell < monthPageCells; ++cell)
        notifyCell(canvas, cell, QAccessible::NameChanged);
}

bool sameCells(const MonthPage& a, const MonthPage& b)
{
    return a.year == b.year && a.month == b.month && a.options == b.options;
}

} // namespace

SpokenMonth::SpokenMonth(QWidget& canvas)
    : QObject(&canvas)
    , canvas_(canvas)
{
    canvas.installEventFilter(this);
}

SpokenMonth* SpokenMonth::findOn(const QWidget& canvas)
{
    return canvas.findChild<SpokenMonth*>(QString(), Qt::FindDirectChildrenOnly);
}

const SpokenMonth* SpokenMonth::of(const QWidget& canvas)
{
    return findOn(canvas);
}

int SpokenMonth::selectedCell() const
{
    const MonthCell* cell = page_.cellOfDay(selected_);
    return cell ? static_cast<int>(cell - page_.cells.data()) : -1;
}

QRect SpokenMonth::cellRect(int cell) const
{
    const int column = cell % layout_.columns;
    const int row = cell / layout_.columns;
    return {column * layout_.cell.width, layout_.headerHeight + row * layout_.cell.height, layout_.cell.width,
            layout_.cell.height};
}

QRect SpokenMonth::columnHeaderRect(int column) const
{
    return {column * layout_.cell.width, 0, layout_.cell.width, layout_.headerHeight};
}

bool SpokenMonth::eventFilter(QObject* watched, QEvent* event)
{
    // Qt announces the canvas itself once it has the focus, after this
    // event; the selected day is announced after it, so that it is the last
    // thing a screen reader hears of the move.
    if (watched == &canvas_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (canvas_.hasFocus())
                    notifyCell(canvas_, selectedCell(), QAccessible::Focus);
            },
            Qt::QueuedConnection);
    }
    return false;
}

void announceMonthView(QWidget& canvas, const MonthPage& page, const PageLayout& layout, std::int32_t selected,
                       std::int32_t today)
{
    SpokenMonth* spoken = SpokenMonth::findOn(canvas);
    const bool firstMonth = spoken == nullptr;
    if (firstMonth)
        spoken = new SpokenMonth(canvas);
    const bool namesChanged = firstMonth || !sameCells(spoken->page_, page) || spoken->today_ != today;
    const int oldCell = spoken->selectedCell();
    spoken->page_ = page;
    spoken->layout_ = layout;
    spoken->selected_ = selected;
    spoken->today_ = today;
    if (!QAccessible::isActive())
        return;
    if (namesChanged)
        notifyNames(canvas);
    const int newCell = spoken->selectedCell();
    if (newCell == oldCell && !namesChanged)
        return;
    notifyCell(canvas, oldCell, QAccessible::SelectionRemove);
    notifyCell(canvas, newCell, QAccessible::SelectionAdd);
    if (canvas.hasFocus())
        notifyCell(canvas, newCell, QAccessible::Focus);
}
