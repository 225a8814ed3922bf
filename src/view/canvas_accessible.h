#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <vector>

class QWidget;
class SpokenMonth;

// A drawing canvas as assistive technology sees it. While the canvas shows a
// month (announceMonthView), it is a table of 6 rows by 7 columns headed by
// the weekdays, each cell a child named by its whole day, the selected day
// selected and, while the canvas has the focus, focused. Otherwise it is a
// canvas whose children are the buttons painted on it (canvas_buttons.h).
class CanvasAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CanvasAccessible(QWidget* canvas);
    ~CanvasAccessible() override;

    // QAccessibleInterface
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The weekday heading column 0 .. 6.
    QAccessibleInterface* columnHeader(int column) const;

private:
    const SpokenMonth* month() const;

    // Cells and headers live as long as the canvas's interface, each with
    // the id a screen reader knows it by; made when first asked for.
    mutable std::array<QAccessible::Id, 42> cellIds_{};
    mutable std::array<QAccessible::Id, 7> headerIds_{};
    mutable std::vector<QAccessible::Id> buttonIds_;
};
