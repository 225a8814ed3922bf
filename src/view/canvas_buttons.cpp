#include "view/canvas_buttons.h"

#include <QAccessible>
#include <QWidget>

CanvasButtons::CanvasButtons(QWidget& canvas)
    : QObject(&canvas)
{
}

const CanvasButtons* CanvasButtons::of(const QWidget& canvas)
{
    return canvas.findChild<CanvasButtons*>(QString(), Qt::FindDirectChildrenOnly);
}

void describeCanvasButtons(QWidget& canvas, std::vector<CanvasButton> buttons)
{
    auto* described = canvas.findChild<CanvasButtons*>(QString(), Qt::FindDirectChildrenOnly);
    if (!described)
        described = new CanvasButtons(canvas);
    described->buttons_ = std::move(buttons);
    QAccessibleEvent event(&canvas, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}
