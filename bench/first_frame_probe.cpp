// The program's window started as `varnadel` starts it, ending as soon as the
// first frame that shows its month has been painted and handed to the
// display. Launched as a whole process under Xvfb, its run time is what a
// user waits for the window.

#include "app/program.h"
#include "ui/main_window.h"
#include "ui/window_state.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

// Frames painted while the window is being created show no month yet; the
// first paint after the start sequence has shown the selected moment is the
// one the user waits for. The program quits once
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
    bool startEnded() const
    {
        return state_.mainWindow != nullptr && !state_.mainWindow->label1->text().isEmpty();
    }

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
