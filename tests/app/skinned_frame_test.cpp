#include "app/frame_picture.h"
#include "app/skinned_frame.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

QImage picture(const QString& name)
{
    return QImage::fromData(framePicture(name)).convertToFormat(QImage::Format_RGB32);
}

// The shown main window, framed as the program frames it.
class SkinnedFrameTest : public ::testing::Test {
protected:
    SkinnedFrameTest()
    {
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->setWindowTitle(QStringLiteral("Varnadel 万年历"));
        window->show();
        canvas = window->frameCanvas;
        paintWindowFrame(state, window.get(), canvas, programIcon());
        // Pointer moves reach only a window the platform has exposed.
        exposed = QTest::qWaitForWindowExposed(window.get());
    }

    void SetUp() override { ASSERT_TRUE(exposed); }

    QImage drawn(const QRect& area) const
    {
        return canvas->snapshot(1.0).copy(area).convertToFormat(QImage::Format_RGB32);
    }

    void movePointerTo(int x, int y) { QTest::mouseMove(canvas, QPoint(x, y)); }
    void pressAt(int x, int y) { QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(x, y)); }
    void releaseAt(int x, int y) { QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(x, y)); }

    const QRect closeFace{626, 10, 20, 21};
    const QRect minimiseFace{606, 10, 20, 21};
    WindowState state;
    std::unique_ptr<MainWindow> window;
    RetainedCanvas* canvas = nullptr;
    bool exposed = false;
};

TEST_F(SkinnedFrameTest, StretchesTheCanvasBeneathEveryOtherControl)
{
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 650, 545));
    EXPECT_TRUE(canvas->isVisible());
    QWidget* lowest = nullptr;
    for (QObject* child : window->children())
        if (!lowest && child->isWidgetType())
            lowest = static_cast<QWidget*>(child);
    EXPECT_EQ(lowest, canvas);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(state.mainFramedWindow, window.get());
}

TEST_F(SkinnedFrameTest, PaintsTheBandBordersAndButtons)
{
    const QImage top = picture(QStringLiteral("FrameTop"));
    const QImage left = picture(QStringLiteral("FrameLeft"));
    const QImage bottom = picture(QStringLiteral("FrameBottom"));
    const QImage snapshot = canvas->snapshot(1.0).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 34; ++y)
        EXPECT_EQ(snapshot.pixel(400, y), top.pixel(75, y)) << "band row " << y;
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(snapshot.pixel(x, 300), left.pixel(x, 25)) << "left border " << x;
        EXPECT_EQ(snapshot.pixel(300, 540 + x), bottom.pixel(75, x)) << "bottom border " << x;
    }
    EXPECT_EQ(snapshot.pixel(300, 300), qRgb(255, 255, 255));
    EXPECT_EQ(drawn(closeFace), picture(QStringLiteral("CloseButton")));
    EXPECT_EQ(drawn(minimiseFace), picture(QStringLiteral("MinimiseButton")));
}

TEST_F(SkinnedFrameTest, DrawsTheIconAndTheTitleInWhite)
{
    const QImage band = picture(QStringLiteral("FrameTopLeft"));
    EXPECT_NE(drawn({8, 10, 16, 16}), band.copy(8, 10, 16, 16));
    const QImage title = drawn({30, 12, 100, 14});
    int bright = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            bright += qGray(title.pixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(bright, 40) << "the band is blue; only the title's strokes are this bright";
}

TEST_F(SkinnedFrameTest, ShapeCutsOutExactlyTheBlackCornerPixels)
{
    QRegion expected(0, 0, 650, 545);
    const int blackPerLine[] = {4, 2, 1, 1};
    for (int line = 0; line < 4; ++line) {
        for (int along = 0; along < blackPerLine[line]; ++along) {
            expected -= QRect(along, line, 1, 1);
            expected -= QRect(649 - along, line, 1, 1);
            expected -= QRect(along, 544 - line, 1, 1);
            expected -= QRect(649 - along, 544 - line, 1, 1);
        }
    }
    EXPECT_EQ(window->mask(), expected);
}

struct HoverCase {
    int x;
    int y;
    bool closeLit;
    bool minimiseLit;
    const char* tip;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HoverCase& c, std::ostream* os)
{
    *os << "pointer at " << c.x << "," << c.y;
}

class TitleButtonHoverTest : public SkinnedFrameTest, public ::testing::WithParamInterface<HoverCase> { };

TEST_P(TitleButtonHoverTest, LightsTheButtonUnderThePointerAndShowsItsTip)
{
    const HoverCase hover = GetParam();
    movePointerTo(hover.x, hover.y);
    const auto face = [](const char* name, bool lit) {
        return picture(QString::fromLatin1(name) + (lit ? "Hot" : ""));
    };
    EXPECT_EQ(drawn(closeFace), face("CloseButton", hover.closeLit));
    EXPECT_EQ(drawn(minimiseFace), face("MinimiseButton", hover.minimiseLit));
    EXPECT_EQ(canvas->toolTip(), QString::fromUtf8(hover.tip));
    if (*hover.tip) {
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(hover.tip));
    }
}

INSTANTIATE_TEST_SUITE_P(TitleBar, TitleButtonHoverTest,
                         ::testing::Values(HoverCase{636, 20, true, false, "关闭"},
                                           HoverCase{616, 20, false, true, "最小化"},
                                           HoverCase{626, 20, false, false, ""},
                                           HoverCase{636, 10, false, false, ""},
                                           HoverCase{300, 20, false, false, ""}));

TEST_F(SkinnedFrameTest, MovingOffAButtonPutsOutItsLight)
{
    movePointerTo(636, 20);
    movePointerTo(560, 20);
    EXPECT_EQ(drawn(closeFace), picture(QStringLiteral("CloseButton")));
    EXPECT_EQ(canvas->toolTip(), QString());
}

TEST_F(SkinnedFrameTest, PressOnTheCloseButtonClosesTheWindow)
{
    pressAt(636, 20);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SkinnedFrameTest, PressOnTheMinimiseButtonMinimises)
{
    pressAt(616, 20);
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SkinnedFrameTest, PressInTheTitleBandMovesTheWindowWithThePointer)
{
    pressAt(100, 20);
    QTest::mouseMove(canvas, QPoint(130, 35));
    releaseAt(130, 35);
    EXPECT_EQ(window->pos(), QPoint(80, 65));
    QTest::mouseMove(canvas, QPoint(160, 50));
    EXPECT_EQ(window->pos(), QPoint(80, 65)) << "the window follows only while the button is held";
}

TEST_F(SkinnedFrameTest, PressBetweenTheBandAndTheButtonsOnlyRedrawsTheMinimiseFace)
{
    movePointerTo(616, 20);
    ASSERT_EQ(drawn(minimiseFace), picture(QStringLiteral("MinimiseButtonHot")));
    pressAt(600, 20);
    QTest::mouseMove(canvas, QPoint(500, 60));
    releaseAt(500, 60);
    EXPECT_EQ(drawn(minimiseFace), picture(QStringLiteral("MinimiseButton")));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(SkinnedFrameTest, OnlyTheMainWindowGetsTheMinimiseButton)
{
    QWidget other;
    other.resize(300, 200);
    auto* otherCanvas = new RetainedCanvas(&other);
    other.show();
    paintWindowFrame(state, &other, otherCanvas, {});
    EXPECT_EQ(state.mainFramedWindow, window.get());
    const QImage face =
        otherCanvas->snapshot(1.0).copy(256, 10, 20, 21).convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(face, picture(QStringLiteral("MinimiseButton")));
    EXPECT_EQ(otherCanvas->snapshot(1.0).copy(276, 10, 20, 21).convertToFormat(QImage::Format_RGB32),
              picture(QStringLiteral("CloseButton")));
    QTest::mousePress(otherCanvas, Qt::LeftButton, {}, QPoint(266, 20));
    EXPECT_FALSE(other.isMinimized());
}

// What the message box showed, read while it is open and then dismissed.
struct ShownMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool windowGone = false;
};

struct SizeCase {
    int width;
    int height;
    bool refused;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.width << "x" << c.height;
}

class FrameSizeTest : public ::testing::TestWithParam<SizeCase> { };

TEST_P(FrameSizeTest, RefusesAWindowOf160By40OrLess)
{
    const SizeCase size = GetParam();
    WindowState state;
    QPointer<QWidget> window = new QWidget;
    window->resize(size.width, size.height);
    auto* canvas = new RetainedCanvas(window);
    window->show();

    ShownMessage shown;
    QTimer::singleShot(0, [&shown, window] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->text(), box->windowTitle(), box->icon(), !window || !window->isVisible()};
        box->accept();
    });
    paintWindowFrame(state, window, canvas, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    if (size.refused) {
        EXPECT_EQ(shown.text, QStringLiteral("窗口宽度>160,窗口高度>40。"));
        EXPECT_EQ(shown.title, QStringLiteral("提示信息"));
        EXPECT_EQ(shown.icon, QMessageBox::Information);
        EXPECT_TRUE(shown.windowGone) << "the window goes before the message shows";
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(state.mainFramedWindow, nullptr);
    } else {
        EXPECT_TRUE(shown.text.isEmpty());
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(canvas->geometry(), QRect(0, 0, size.width, size.height));
        delete window;
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameSizeTest,
                         ::testing::Values(SizeCase{160, 300, true}, SizeCase{300, 40, true},
                                           SizeCase{100, 20, true}, SizeCase{161, 41, false}));

} // namespace
