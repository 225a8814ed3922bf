#include "view/canvas_accessible.h"

#include "view/canvas_buttons.h"
#include "view/spoken_day.h"
#include "view/spoken_month.h"

#include <QWidget>
#include <QWindow>

namespace {

constexpr int weekColumns = 7;
constexpr int weekRows = monthPageCells / weekColumns;

// What every part of the table shares: it lives inside the canvas, which may
// go before a screen reader lets go of it.
class TablePart : public QAccessibleInterface {
public:
    TablePart(QWidget* canvas, int index)
        : canvas_(canvas)
        , index_(index)
    {
    }

    bool isValid() const override { return canvas_ && hasPlace(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = localRect();
        return {canvas_->mapToGlobal(local.topLeft()), local.size()};
    }

protected:
    const SpokenMonth* month() const { return canvas_ ? SpokenMonth::of(*canvas_) : nullptr; }
    // Whether the part is still there to be read: its month or its button.
    virtual bool hasPlace() const { return month() != nullptr; }
    QWidget* canvas() const { return canvas_; }
    int index() const { return index_; }
    virtual QRect localRect() const = 0;

    QAccessible::State visibility() const
    {
        QAccessible::State state;
        state.invisible = !canvas_ || !canvas_->isVisible();
        state.offscreen = state.invisible;
        return state;
    }

private:
    QPointer<QWidget> canvas_;
    int index_ = 0;
};

class WeekdayHeader : public TablePart {
public:
    using TablePart::TablePart;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? spokenWeekdayName(index()) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return visibility(); }

protected:
    QRect localRect() const override { return month()->columnHeaderRect(index()); }
};

class DayCell : public TablePart, public QAccessibleTableCellInterface {
public:
    using TablePart::TablePart;

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const MonthPage& page = month()->page();
        return spokenDayName(page, page.cells.at(static_cast<std::size_t>(index())), month()->today());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state = visibility();
        const bool holdsDay = isValid() && month()->page().cells.at(static_cast<std::size_t>(index())).day != 0;
        state.selectable = holdsDay;
        state.focusable = holdsDay;
        state.selected = isSelected();
        state.focused = state.selected && canvas()->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return isValid() && month()->selectedCell() == index(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        auto* table = dynamic_cast<CanvasAccessible*>(parent());
        QAccessibleInterface* header = table ? table->columnHeader(columnIndex()) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index() % weekColumns; }
    int rowIndex() const override { return index() / weekColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    QRect localRect() const override { return month()->cellRect(index()); }
};

class PaintedButton : public TablePart, public QAccessibleActionInterface {
public:
    using TablePart::TablePart;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? button().name : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return visibility(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && isValid() && button().press)
            button().press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    bool hasPlace() const override
    {
        const CanvasButtons* buttons = CanvasButtons::of(*canvas());
        return buttons && index() < static_cast<int>(buttons->buttons().size());
    }
    QRect localRect() const override { return button().face; }

private:
    const CanvasButton& button() const
    {
        return CanvasButtons::of(*canvas())->buttons().at(static_cast<std::size_t>(index()));
    }
};

// The part at `index` of `count`, registered on first use so that it keeps
// one id.
template <typename Part, typename Ids>
QAccessibleInterface* partAt(Ids& ids, QWidget* canvas, int index, int count)
{
    if (index < 0 || index >= count || static_cast<std::size_t>(index) >= ids.size())
        return nullptr;
    QAccessible::Id& id = ids.at(static_cast<std::size_t>(index));
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new Part(canvas, index));
    return QAccessible::accessibleInterface(id);
}

template <typename Ids>
int indexOfPart(const Ids& ids, const QAccessibleInterface* part)
{
    for (std::size_t at = 0; at < ids.size(); ++at)
        if (ids.at(at) != 0 && QAccessible::accessibleInterface(ids.at(at)) == part)
            return static_cast<int>(at);
    return -1;
}

int buttonCount(const QWidget* canvas)
{
    const CanvasButtons* buttons = canvas ? CanvasButtons::of(*canvas) : nullptr;
    return buttons ? static_cast<int>(buttons->buttons().size()) : 0;
}

} // namespace

CanvasAccessible::CanvasAccessible(QWidget* canvas)
    : QAccessibleWidget(canvas, QAccessible::Canvas)
{
}

CanvasAccessible::~CanvasAccessible()
{
    for (const QAccessible::Id id : cellIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : headerIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : buttonIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

const SpokenMonth* CanvasAccessible::month() const
{
    return widget() ? SpokenMonth::of(*widget()) : nullptr;
}

QAccessible::Role CanvasAccessible::role() const
{
    return month() ? QAccessible::Table : QAccessible::Canvas;
}

QString CanvasAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty() || !month())
        return own;
    if (t == QAccessible::Name)
        return spokenMonthName(month()->page());
    if (t == QAccessible::Description)
        return QStringLiteral("左右方向键移动一天，上下方向键移动一周，Page Up 和 Page Down 翻月，Home 回到今天");
    return {};
}

int CanvasAccessible::childCount() const
{
    return month() ? monthPageCells : buttonCount(widget());
}

QAccessibleInterface* CanvasAccessible::child(int index) const
{
    if (month())
        return partAt<DayCell>(cellIds_, widget(), index, monthPageCells);
    const int buttons = buttonCount(widget());
    if (buttonIds_.size() < static_cast<std::size_t>(buttons))
        buttonIds_.resize(static_cast<std::size_t>(buttons));
    return partAt<PaintedButton>(buttonIds_, widget(), index, buttons);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return month() ? indexOfPart(cellIds_, child) : indexOfPart(buttonIds_, child);
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const
{
    const QPoint global(x, y);
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* part = child(index);
        if (part && part->rect().contains(global))
            return part;
    }
    return nullptr;
}

QAccessibleInterface* CanvasAccessible::focusChild() const
{
    if (!month() || !widget()->hasFocus())
        return nullptr;
    return child(month()->selectedCell());
}

void* CanvasAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface && month())
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* CanvasAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* CanvasAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* CanvasAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= weekRows || column < 0 || column >= weekColumns)
        return nullptr;
    return child(row * weekColumns + column);
}

int CanvasAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

QList<QAccessibleInterface*> CanvasAccessible::selectedCells() const
{
    QAccessibleInterface* selected = month() ? child(month()->selectedCell()) : nullptr;
    return selected ? QList<QAccessibleInterface*>{selected} : QList<QAccessibleInterface*>{};
}

QString CanvasAccessible::columnDescription(int column) const
{
    return month() && column >= 0 && column < weekColumns ? spokenWeekdayName(column) : QString();
}

QString CanvasAccessible::rowDescription(int) const
{
    return {};
}

int CanvasAccessible::selectedColumnCount() const
{
    return 0;
}

int CanvasAccessible::selectedRowCount() const
{
    return 0;
}

int CanvasAccessible::columnCount() const
{
    return month() ? weekColumns : 0;
}

int CanvasAccessible::rowCount() const
{
    return month() ? weekRows : 0;
}

QList<int> CanvasAccessible::selectedColumns() const
{
    return {};
}

QList<int> CanvasAccessible::selectedRows() const
{
    return {};
}

bool CanvasAccessible::isColumnSelected(int) const
{
    return false;
}

bool CanvasAccessible::isRowSelected(int) const
{
    return false;
}

// A day is chosen as the user chooses it, never a whole week or weekday.
bool CanvasAccessible::selectRow(int)
{
    return false;
}

bool CanvasAccessible::selectColumn(int)
{
    return false;
}

bool CanvasAccessible::unselectRow(int)
{
    return false;
}

bool CanvasAccessible::unselectColumn(int)
{
    return false;
}

// The cells read the month afresh on every question, so a change of the
// model leaves nothing to update.
void CanvasAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

QAccessibleInterface* CanvasAccessible::columnHeader(int column) const
{
    return month() ? partAt<WeekdayHeader>(headerIds_, widget(), column, weekColumns) : nullptr;
}
