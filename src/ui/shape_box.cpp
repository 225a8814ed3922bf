#include "ui/shape_box.h"

#include <QPainter>

ShapeBox::ShapeBox(const QColor& outline, const QColor& inside, QWidget* parent)
    : QWidget(parent)
    , outline_(outline)
    , inside_(inside)
{
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), inside_);
    painter.setPen(outline_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
