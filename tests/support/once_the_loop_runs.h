#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <functional>

// Runs `step` once the event loop of the program's run has started. The
// creation sequence lets pending events run before the loop starts; the
// step waits for the loop itself.
inline void onceTheLoopRuns(std::function<void()> step)
{
    QMetaObject::invokeMethod(
        qApp,
        [step = std::move(step)]() mutable {
            if (qApp->thread()->loopLevel() == 0)
                onceTheLoopRuns(std::move(step));
            else
                step();
        },
        Qt::QueuedConnection);
}
