#include "app/window_events.h"

#include "app/picture_box_presses.h"
#include "app/skinned_frame.h"
#include "engine/current_date_time.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/retained_canvas.h"
#include "view/pointer_selection.h"

void bindWindowEvents(AppState& state, MainWindow& window)
{
    RetainedCanvas* frameCanvas = window.frameCanvas;
    QObject::connect(frameCanvas, &RetainedCanvas::pointerMoved, &window,
                     [&state, &window, frameCanvas](QPoint position) {
                         const QPoint pointer = frameCanvas->mapToGlobal(position);
                         trackTitleButtons(state, &window, frameCanvas, pointer);
                         resetPointerSelection(state, &window, window.dateCanvas, pointer);
                     });
    QObject::connect(frameCanvas, &RetainedCanvas::leftButtonPressed, &window,
                     [&state, &window, frameCanvas](QPoint position) {
                         pressTitleBar(state, &window, frameCanvas, frameCanvas->mapToGlobal(position));
                     });
    QObject::connect(window.dateCanvas, &RetainedCanvas::leftButtonPressed, &window,
                     [&state](QPoint position) { onDateCanvasPress(state, position.x(), position.y()); });
    QObject::connect(window.logo, &PictureBox::leftButtonPressed, &window,
                     [&state] { showTitleAndDate(state, currentDateTime()); });
    QObject::connect(window.wordmark, &PictureBox::leftButtonPressed, &window,
                     [&state] { showMakerGreeting(state); });
}
