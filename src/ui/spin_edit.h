#pragma once

#include "ui/wheel_notches.h"

#include <QLineEdit>
#include <QString>

class QKeyEvent;
class QResizeEvent;
class QToolButton;
class QWheelEvent;

// A one-line number box with two small spin buttons inside its right edge.
// It takes digits only, up to its maximum length. The spin buttons, the Up
// and Down keys and the mouse wheel step the number within the spin range;
// typed text may lie outside that range. A change the user makes, typed or
// spun, raises contentChanged at once; a text the program writes raises
// nothing, so that showing a number never runs a handler.
class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    // Width of the spin buttons inside the box; a box that must show n
    // characters is this much wider than it would be without them.
    static constexpr int spinButtonWidth = 12;

    explicit SpinEdit(QWidget* parent = nullptr);

    // The range is kept ordered: a minimum above the maximum, or a maximum
    // below the minimum, moves the other limit along with it.
    void setSpinRange(int minimum, int maximum);
    void setSpinMaximum(int maximum);
    int spinMinimum() const { return spinMinimum_; }
    int spinMaximum() const { return spinMaximum_; }

    // Steps the number by `steps` within the spin range. A number outside the
    // range moves to the nearest limit; text that is no number counts as 0.
    // At a limit nothing is written. A step the box takes is the user's.
    void stepBy(int steps);

    QToolButton* upButton() const { return upButton_; }
    QToolButton* downButton() const { return downButton_; }

signals:
    void contentChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* makeSpinButton(Qt::ArrowType direction, int steps);
    void placeSpinButtons();

    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    int spinMinimum_ = 0;
    int spinMaximum_ = 99;
    WheelNotches wheelNotches_;
};
