#include "app/window_drag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the pointer from the press until the release, then removes itself.
class PointerDrag : public QObject {
public:
    PointerDrag(QWidget* window, QWidget* grabber, QPoint pointer)
        : QObject(grabber)
        , window_(window)
        , pressPointer_(pointer)
        , pressWindowPosition_(window->pos())
    {
        setObjectName(objectNameOfDrag());
        grabber->installEventFilter(this);
    }

    static QString objectNameOfDrag() { return QStringLiteral("pointerDrag"); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && window_) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (move->buttons() & Qt::LeftButton)
                window_->move(pressWindowPosition_ + move->globalPosition().toPoint() - pressPointer_);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            parent()->removeEventFilter(this);
            setObjectName(QString());
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPoint pressPointer_;
    QPoint pressWindowPosition_;
};

} // namespace

void startWindowDrag(QWidget* window, QWidget* grabber, QPoint pointer)
{
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    if (grabber->findChild<QObject*>(PointerDrag::objectNameOfDrag(), Qt::FindDirectChildrenOnly))
        return;
    new PointerDrag(window, grabber, pointer);
}
