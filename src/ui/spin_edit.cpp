#include "ui/spin_edit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    setTextMargins(0, 0, spinButtonWidth, 0);
    upButton_ = makeSpinButton(Qt::UpArrow, 1);
    downButton_ = makeSpinButton(Qt::DownArrow, -1);
    upButton_->setObjectName(QStringLiteral("spinUp"));
    downButton_->setObjectName(QStringLiteral("spinDown"));
    connect(this, &QLineEdit::textEdited, this, &SpinEdit::contentChanged);
    placeSpinButtons();
}

void SpinEdit::setSpinRange(int minimum, int maximum)
{
    spinMinimum_ = std::min(minimum, maximum);
    spinMaximum_ = std::max(minimum, maximum);
}

void SpinEdit::setSpinMaximum(int maximum)
{
    setSpinRange(std::min(maximum, spinMinimum_), maximum);
}

void SpinEdit::stepBy(int steps)
{
    if (isReadOnly())
        return;
    bool isNumber = false;
    const long long current = QLineEdit::text().toLongLong(&isNumber);
    const long long start = isNumber ? current : 0;
    const long long next =
        std::clamp(start + steps, static_cast<long long>(spinMinimum_), static_cast<long long>(spinMaximum_));
    if (isNumber && next == current)
        return;
    setText(QString::number(next));
    emit contentChanged();
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        break;
    case Qt::Key_Down:
        stepBy(-1);
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    const int steps = wheelNotches_.add(event->angleDelta().y());
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeSpinButtons();
}

QToolButton* SpinEdit::makeSpinButton(Qt::ArrowType direction, int steps)
{
    auto* button = new QToolButton(this);
    button->setArrowType(direction);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    // The keyboard focus stays in the box, so typing goes on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(steps > 0 ? QStringLiteral("加一") : QStringLiteral("减一"));
    button->setCursor(Qt::ArrowCursor);
    connect(button, &QToolButton::clicked, this, [this, steps] { stepBy(steps); });
    return button;
}

void SpinEdit::placeSpinButtons()
{
    const int upperHeight = height() / 2;
    const int left = width() - spinButtonWidth;
    upButton_->setGeometry(left, 0, spinButtonWidth, upperHeight);
    downButton_->setGeometry(left, upperHeight, spinButtonWidth, height() - upperHeight);
}
