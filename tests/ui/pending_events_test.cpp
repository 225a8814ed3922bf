#include "ui/pending_events.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(PendingEventsTest, QueuedCallsRunBeforeItReturns)
{
    int calls = 0;
    QMetaObject::invokeMethod(
        qApp, [&calls] { ++calls; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [&calls] { ++calls; }, Qt::QueuedConnection);
    EXPECT_EQ(calls, 0);
    processPendingEvents();
    EXPECT_EQ(calls, 2);
}

TEST(PendingEventsTest, QueuedRepaintIsDoneBeforeItReturns)
{
    PaintCounter widget;
    widget.resize(50, 50);
    widget.show();
    processPendingEvents();
    const int before = widget.paints;
    widget.update();
    processPendingEvents();
    EXPECT_GT(widget.paints, before);
}

} // namespace
