/*
 * Emits leftButtonPressed on a left-button press, then passes every press on to QLabel's own
 * handling.
 */
#include "ui/press_label.h"

#include <QMouseEvent>

PressLabel::PressLabel(const QString& text, QWidget* parent)
    : FittingLabel(text, parent)
{
}

void PressLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonPressed();
    QLabel::mousePressEvent(event);
}
