#pragma once

#include <QAccessibleWidget>

class PictureBox;
class SpinEdit;

// How the program's own kinds of control present themselves to assistive
// technology, where Qt's interface for their base class would say too little.

// A number box: a spin box whose value is its number within its spin range,
// with its text readable as it is typed. Its description is what labels that
// name it as their buddy say (the term box's moment), unless it has one of
// its own.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public QAccessibleTextInterface {
public:
    explicit SpinEditAccessible(SpinEdit* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface: the number, or nothing while the text is none.
    QVariant currentValue() const override;
    // As a step of the spin buttons: within the range, raising the box's change.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    SpinEdit* box() const;
};

// A picture that acts when pressed: a button, pressed by its action as by
// the pointer or the keyboard.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
