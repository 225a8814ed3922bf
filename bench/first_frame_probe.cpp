// The program's window started as `varnadel` starts it, ending as soon as the
// first frame that shows its month has been painted and handed to the
// display. Launched as a whole process under Xvfb, its run time is what a
// user waits for the window.

#include "app/program.h"
#include "ui/window_state.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Frames painted while the window is being created (its events are processed
// once on the way) show no month yet; the first paint after the start
// sequence has ended is the one the user waits for. The program quits once
// the event loop is back from it, that is after the frame was flushed.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(const WindowState& state)
        : state_(state)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && startEnded()) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool startEnded() const { return state_.viewYear != 0 && state_.entryHandlersMuted == 0; }

    const WindowState& state_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    WindowState state;
    FirstFrameWatch watch(state);
    application.installEventFilter(&watch);
    return runProgram(state);
}
