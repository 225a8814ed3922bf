#include "app/title_bar_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The main window where its definition puts it: 650 x 545 at (50, 50).
const QRect mainWindow(50, 50, 650, 545);

// A point given relative to the window's top-left corner.
QPoint atWindow(int x, int y)
{
    return mainWindow.topLeft() + QPoint(x, y);
}

struct HitCase {
    int x;
    int y;
    bool close;
    bool minimise;
    bool drag;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << "pointer at " << c.x << "," << c.y;
}

class TitleBarHitTest : public ::testing::TestWithParam<HitCase> { };

TEST_P(TitleBarHitTest, FindsTheAreaUnderThePointer)
{
    const HitCase hit = GetParam();
    const QPoint pointer = atWindow(hit.x, hit.y);
    EXPECT_EQ(insideCloseButton(pointer, mainWindow), hit.close);
    EXPECT_EQ(insideMinimiseButton(pointer, mainWindow), hit.minimise);
    EXPECT_EQ(insideDragBand(pointer, mainWindow), hit.drag);
}

// Close covers x 626..646 and minimise x 606..626 of the window, both y 10..31;
// the drag band x 0..586, y 0..35. Every bound is exclusive.
INSTANTIATE_TEST_SUITE_P(
    MainWindowTitleBar, TitleBarHitTest,
    ::testing::Values(HitCase{636, 20, true, false, false}, HitCase{627, 11, true, false, false},
                      HitCase{645, 30, true, false, false},
                      HitCase{626, 20, false, false, false}, // shared edge of the two buttons
                      HitCase{646, 20, false, false, false}, HitCase{636, 10, false, false, false},
                      HitCase{636, 31, false, false, false}, HitCase{616, 20, false, true, false},
                      HitCase{607, 11, false, true, false}, HitCase{625, 30, false, true, false},
                      HitCase{606, 20, false, false, false}, HitCase{616, 10, false, false, false},
                      HitCase{616, 31, false, false, false},
                      HitCase{600, 20, false, false, false}, // between the drag band and the buttons
                      HitCase{100, 20, false, false, true}, HitCase{1, 1, false, false, true},
                      HitCase{585, 34, false, false, true}, HitCase{0, 20, false, false, false},
                      HitCase{586, 20, false, false, false}, HitCase{100, 0, false, false, false},
                      HitCase{100, 35, false, false, false}, HitCase{-5, 20, false, false, false}));

TEST(TitleBarGeometry, FollowsTheWindowWhereverItIs)
{
    const QRect moved(-300, 700, 400, 200);
    EXPECT_TRUE(insideCloseButton(QPoint(-300 + 390, 720), moved));
    EXPECT_TRUE(insideMinimiseButton(QPoint(-300 + 370, 720), moved));
    EXPECT_TRUE(insideDragBand(QPoint(-300 + 335, 734), moved));
    EXPECT_FALSE(insideCloseButton(QPoint(636 + 50, 70), moved));
}

TEST(TitleBarGeometry, PlacesTheFacesAtTheRightEndOfTheCanvas)
{
    EXPECT_EQ(closeButtonFace(650), QRect(626, 10, 20, 21));
    EXPECT_EQ(minimiseButtonFace(650), QRect(606, 10, 20, 21));
}

} // namespace
