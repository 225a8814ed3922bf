#include "view/control_accessibles.h"

#include "ui/picture_box.h"
#include "ui/spin_edit.h"

#include <QApplication>
#include <QLabel>

SpinEditAccessible::SpinEditAccessible(SpinEdit* box)
    : QAccessibleWidget(box, QAccessible::SpinBox)
{
}

SpinEdit* SpinEditAccessible::box() const
{
    return static_cast<SpinEdit*>(widget());
}

QString SpinEditAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Value)
        return box()->text();
    if (t != QAccessible::Description || !own.isEmpty())
        return own;
    QStringList labels;
    for (const QLabel* label : box()->window()->findChildren<QLabel*>())
        if (label->buddy() == box() && !label->text().isEmpty())
            labels << label->text();
    return labels.join(u' ');
}

QAccessible::State SpinEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    return state;
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SpinEditAccessible::currentValue() const
{
    bool isNumber = false;
    const int number = box()->text().toInt(&isNumber);
    return isNumber ? QVariant(number) : QVariant();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value)
{
    bool isNumber = false;
    const int wanted = value.toInt(&isNumber);
    if (!isNumber)
        return;
    const int clamped = std::clamp(wanted, box()->spinMinimum(), box()->spinMaximum());
    box()->stepBy(clamped - box()->text().toInt());
}

QVariant SpinEditAccessible::maximumValue() const
{
    return box()->spinMaximum();
}

QVariant SpinEditAccessible::minimumValue() const
{
    return box()->spinMinimum();
}

QVariant SpinEditAccessible::minimumStepSize() const
{
    return 1;
}

void SpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const bool selected = selectionIndex == 0 && box()->hasSelectedText();
    *startOffset = selected ? box()->selectionStart() : 0;
    *endOffset = selected ? box()->selectionEnd() : 0;
}

int SpinEditAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void SpinEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void SpinEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void SpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void SpinEditAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString SpinEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int SpinEditAccessible::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

// The box holds at most four digits; where each lies is of no use to read.
QRect SpinEditAccessible::characterRect(int) const
{
    return {};
}

int SpinEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void SpinEditAccessible::scrollToSubstring(int, int) {}

QString SpinEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

PictureBoxAccessible::PictureBoxAccessible(PictureBox* box)
    : QAccessibleWidget(box, QAccessible::Button)
{
}

QStringList PictureBoxAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PictureBoxAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        emit static_cast<PictureBox*>(widget())->leftButtonPressed();
    else
        QAccessibleWidget::doAction(actionName);
}
