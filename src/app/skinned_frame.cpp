#include "app/skinned_frame.h"

#include "app/frame_layout.h"
#include "app/frame_picture.h"
#include "app/title_bar_geometry.h"
#include "app/window_drag.h"
#include "app/window_shape.h"
#include "ui/window_state.h"
#include "ui/message_box.h"
#include "ui/retained_canvas.h"
#include "view/canvas_buttons.h"

#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

constexpr int smallestRefusedWidth = 160;
constexpr int smallestRefusedHeight = 40;

// Marks `object` as watched on behalf of `state`; false when it already was,
// so that a frame painted again does not connect the same handler again.
bool firstWatchFor(QObject* object, const WindowState& state)
{
    static constexpr char watcherProperty[] = "frameRecordWatcher";
    const QVariant watcher = QVariant::fromValue(reinterpret_cast<quintptr>(&state));
    if (object->property(watcherProperty) == watcher)
        return false;
    object->setProperty(watcherProperty, watcher);
    return true;
}

// The record must not outlive the window it points at.
void forgetWhenDestroyed(WindowState& state, QWidget* window)
{
    if (firstWatchFor(window, state))
        QObject::connect(window, &QObject::destroyed, [&state, window] {
            if (state.mainFramedWindow == window)
                state.mainFramedWindow = nullptr;
        });
}

void drawFramePicture(RetainedCanvas* canvas, const QString& name, const QRect& where)
{
    canvas->drawPicture(where.x(), where.y(), where.width(), where.height(), framePictureImage(name));
}

QRect placeOnScreen(const QWidget* window)
{
    return {window->mapToGlobal(QPoint(0, 0)), window->size()};
}

void refuseTooSmallWindow(QWidget* window)
{
    window->close();
    window->deleteLater();
    showMessageBox(QStringLiteral("窗口宽度>160,窗口高度>40。"), QStringLiteral("提示信息"),
                   MessageIcon::Information);
}

// A frame flag set on a shown window hides it; it is shown again at once.
void removeSystemFrame(QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint);
    if (wasVisible)
        window->show();
}

void stretchOverWindow(QWidget* window, RetainedCanvas* canvas)
{
    canvas->show();
    canvas->setGeometry(0, 0, window->width(), window->height());
    canvas->raise();
    canvas->setTextColor(QColor(255, 255, 255));
    canvas->setBackgroundColor(window->palette().color(QPalette::Window));
}

void drawBorders(RetainedCanvas* canvas)
{
    for (const FramePiece& piece : framePieces(canvas->size()))
        drawFramePicture(canvas, piece.picture, piece.place);
}

void drawIconAndTitle(QWidget* window, RetainedCanvas* canvas, const QByteArray& iconBytes)
{
    int titleLeft = 8;
    if (!iconBytes.isEmpty()) {
        canvas->drawPicture(8, 10, 16, 16, iconBytes);
        titleLeft = 30;
    }
    if (!window->windowTitle().isEmpty())
        canvas->drawText(titleLeft, 12, window->windowTitle());
}

void showButtonTip(RetainedCanvas* canvas, QPoint pointer, const QString& text)
{
    canvas->setToolTip(text);
    QToolTip::showText(pointer, text, canvas);
}

void removeButtonTip(RetainedCanvas* canvas, QPoint pointer)
{
    canvas->setToolTip(QString());
    QToolTip::showText(pointer, QString(), canvas);
}

} // namespace

void paintWindowFrame(WindowState& state, QWidget* window, RetainedCanvas* canvas, const QByteArray& iconBytes)
{
    if (!state.mainFramedWindow)
        state.mainFramedWindow = window;
    forgetWhenDestroyed(state, window);
    if (window->width() <= smallestRefusedWidth || window->height() <= smallestRefusedHeight) {
        refuseTooSmallWindow(window);
        return;
    }
    removeSystemFrame(window);
    stretchOverWindow(window, canvas);
    drawBorders(canvas);
    window->setMask(frameShape(window->size(), canvas->backgroundColor()));
    drawIconAndTitle(window, canvas, iconBytes);
    std::vector<CanvasButton> buttons;
    if (window == state.mainFramedWindow) {
        drawFramePicture(canvas, QStringLiteral("MinimiseButton"), minimiseButtonFace(canvas->width()));
        buttons.push_back({QStringLiteral("最小化"), minimiseButtonFace(canvas->width()),
                           [window] { window->showMinimized(); }});
    }
    drawFramePicture(canvas, QStringLiteral("CloseButton"), closeButtonFace(canvas->width()));
    buttons.push_back({QStringLiteral("关闭"), closeButtonFace(canvas->width()), [window] { window->close(); }});
    describeCanvasButtons(*canvas, std::move(buttons));
    canvas->lower();
}

void trackTitleButtons(WindowState& state, QWidget* window, RetainedCanvas* canvas, QPoint pointer)
{
    const QRect place = placeOnScreen(window);
    if (insideCloseButton(pointer, place)) {
        showButtonTip(canvas, pointer, QStringLiteral("关闭"));
        drawFramePicture(canvas, QStringLiteral("CloseButtonHot"), closeButtonFace(canvas->width()));
    } else {
        drawFramePicture(canvas, QStringLiteral("CloseButton"), closeButtonFace(canvas->width()));
        removeButtonTip(canvas, pointer);
    }
    if (window != state.mainFramedWindow)
        return;
    if (insideMinimiseButton(pointer, place)) {
        showButtonTip(canvas, pointer, QStringLiteral("最小化"));
        drawFramePicture(canvas, QStringLiteral("MinimiseButtonHot"), minimiseButtonFace(canvas->width()));
    } else {
        drawFramePicture(canvas, QStringLiteral("MinimiseButton"), minimiseButtonFace(canvas->width()));
    }
}

void pressTitleBar(WindowState& state, QWidget* window, RetainedCanvas* canvas, QPoint pointer)
{
    const QRect place = placeOnScreen(window);
    if (window == state.mainFramedWindow) {
        drawFramePicture(canvas, QStringLiteral("MinimiseButton"), minimiseButtonFace(canvas->width()));
        if (insideMinimiseButton(pointer, place))
            window->showMinimized();
    }
    if (insideDragBand(pointer, place))
        startWindowDrag(window, canvas, pointer);
    if (insideCloseButton(pointer, place))
        window->close();
}
