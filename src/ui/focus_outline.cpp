#include "ui/focus_outline.h"

#include <QEvent>
#include <QPainter>

FocusOutline::FocusOutline(QWidget* target, const QColor& color)
    : QWidget(target->parentWidget())
    , target_(target)
    , color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(target->geometry().adjusted(-1, -1, 1, 1));
    hide();
    target->installEventFilter(this);
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        if (event->type() == QEvent::FocusIn) {
            setGeometry(target_->geometry().adjusted(-1, -1, 1, 1));
            show();
            raise();
        } else if (event->type() == QEvent::FocusOut) {
            hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(color_);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
