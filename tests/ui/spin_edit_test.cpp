#include "ui/spin_edit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Set up as the window sets up its entry boxes: the year box and the month box.
class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest()
    {
        year.setMaxLength(4);
        year.setSpinRange(100, 9999);
        year.setText(QStringLiteral("2000"));
        month.setMaxLength(2);
        month.setAlignment(Qt::AlignCenter);
        month.setSpinRange(1, 12);
        month.setText(QStringLiteral("1"));
        for (SpinEdit* box : {&year, &month}) {
            box->resize(22 + SpinEdit::spinButtonWidth, 22);
            box->show();
        }
    }

    static void replaceByTyping(SpinEdit& box, const QString& keys)
    {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, keys);
    }

    static void turnWheel(SpinEdit& box, int angle)
    {
        const QPointF inside(5, 5);
        QWheelEvent wheel(inside, box.mapToGlobal(inside), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
    }

    SpinEdit year;
    SpinEdit month;
};

TEST_F(SpinEditTest, RefusesAFifthDigit)
{
    replaceByTyping(year, QStringLiteral("12345"));
    EXPECT_EQ(year.text(), QStringLiteral("1234"));
}

TEST_F(SpinEditTest, RefusesEverythingButDigits)
{
    replaceByTyping(year, QStringLiteral("1a-2 .3"));
    EXPECT_EQ(year.text(), QStringLiteral("123"));
    replaceByTyping(month, QStringLiteral("x"));
    EXPECT_EQ(month.text(), QString());
}

TEST_F(SpinEditTest, TypedNumbersMayLieOutsideTheSpinRange)
{
    replaceByTyping(month, QStringLiteral("13"));
    EXPECT_EQ(month.text(), QStringLiteral("13"));
    replaceByTyping(year, QStringLiteral("50"));
    EXPECT_EQ(year.text(), QStringLiteral("50"));
}

TEST_F(SpinEditTest, UpAndDownKeysStep)
{
    month.setText(QStringLiteral("5"));
    QTest::keyClick(&month, Qt::Key_Up);
    EXPECT_EQ(month.text(), QStringLiteral("6"));
    QTest::keyClick(&month, Qt::Key_Down);
    QTest::keyClick(&month, Qt::Key_Down);
    EXPECT_EQ(month.text(), QStringLiteral("4"));
}

struct RangeEnd {
    const char* start;
    Qt::Key key;
    const char* end;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RangeEnd& c, std::ostream* os)
{
    *os << c.start << (c.key == Qt::Key_Up ? " up" : " down");
}

class SpinEditRangeEndTest : public SpinEditTest, public ::testing::WithParamInterface<RangeEnd> { };

TEST_P(SpinEditRangeEndTest, KeysStopAtTheEndOfTheRange)
{
    const RangeEnd& c = GetParam();
    year.setText(QString::fromLatin1(c.start));
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&year, c.key);
    EXPECT_EQ(year.text(), QString::fromLatin1(c.end));
}

INSTANTIATE_TEST_SUITE_P(YearBox, SpinEditRangeEndTest,
                         ::testing::Values(RangeEnd{"9998", Qt::Key_Up, "9999"},
                                           RangeEnd{"101", Qt::Key_Down, "100"},
                                           RangeEnd{"9999", Qt::Key_Up, "9999"},
                                           RangeEnd{"100", Qt::Key_Down, "100"}));

TEST_F(SpinEditTest, ButtonsStepAndStopAtTheEndsOfTheRange)
{
    month.setText(QStringLiteral("11"));
    QTest::mouseClick(month.upButton(), Qt::LeftButton);
    EXPECT_EQ(month.text(), QStringLiteral("12"));
    QTest::mouseClick(month.upButton(), Qt::LeftButton);
    EXPECT_EQ(month.text(), QStringLiteral("12"));

    month.setText(QStringLiteral("2"));
    QTest::mouseClick(month.downButton(), Qt::LeftButton);
    QTest::mouseClick(month.downButton(), Qt::LeftButton);
    EXPECT_EQ(month.text(), QStringLiteral("1"));
}

TEST_F(SpinEditTest, ButtonsLieInsideTheBoxAndLeaveTheFocusInIt)
{
    month.setFocus();
    const QRect box = month.rect();
    EXPECT_TRUE(box.contains(month.upButton()->geometry()));
    EXPECT_TRUE(box.contains(month.downButton()->geometry()));
    EXPECT_EQ(month.upButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(month.downButton()->focusPolicy(), Qt::NoFocus);
}

TEST_F(SpinEditTest, SpinningFromOutsideTheRangeMovesToTheNearestEnd)
{
    month.setText(QStringLiteral("13"));
    QTest::keyClick(&month, Qt::Key_Up);
    EXPECT_EQ(month.text(), QStringLiteral("12"));
    month.setText(QStringLiteral("0"));
    QTest::keyClick(&month, Qt::Key_Down);
    EXPECT_EQ(month.text(), QStringLiteral("1"));
}

TEST_F(SpinEditTest, SpinningAnEmptyBoxCountsFromZero)
{
    month.setText(QString());
    QTest::keyClick(&month, Qt::Key_Up);
    EXPECT_EQ(month.text(), QStringLiteral("1"));
}

TEST_F(SpinEditTest, RangeChangedAtRunTimeTakesEffect)
{
    month.setSpinRange(1, 31);
    month.setText(QStringLiteral("28"));
    month.setSpinMaximum(28);
    QTest::keyClick(&month, Qt::Key_Up);
    EXPECT_EQ(month.text(), QStringLiteral("28"));

    month.setSpinMaximum(31);
    QTest::keyClick(&month, Qt::Key_Up);
    EXPECT_EQ(month.text(), QStringLiteral("29"));
    EXPECT_EQ(month.spinMinimum(), 1);
    EXPECT_EQ(month.spinMaximum(), 31);
}

TEST_F(SpinEditTest, RangeStaysOrdered)
{
    month.setSpinRange(12, 1);
    EXPECT_EQ(month.spinMinimum(), 1);
    EXPECT_EQ(month.spinMaximum(), 12);
    month.setSpinMaximum(0);
    EXPECT_EQ(month.spinMinimum(), 0);
    EXPECT_EQ(month.spinMaximum(), 0);
}

TEST_F(SpinEditTest, WheelStepsOnceForEveryWholeNotch)
{
    month.setText(QStringLiteral("5"));
    turnWheel(month, 120);
    EXPECT_EQ(month.text(), QStringLiteral("6"));
    turnWheel(month, 60);
    EXPECT_EQ(month.text(), QStringLiteral("6"));
    turnWheel(month, 60);
    EXPECT_EQ(month.text(), QStringLiteral("7"));
    turnWheel(month, -240);
    EXPECT_EQ(month.text(), QStringLiteral("5"));
}

TEST_F(SpinEditTest, ReadOnlyBoxDoesNotSpin)
{
    month.setText(QStringLiteral("5"));
    month.setReadOnly(true);
    QTest::keyClick(&month, Qt::Key_Up);
    QTest::mouseClick(month.upButton(), Qt::LeftButton);
    EXPECT_EQ(month.text(), QStringLiteral("5"));
}

TEST_F(SpinEditTest, EveryTypedChangeRaisesContentChangedOnce)
{
    QSignalSpy changes(&year, &SpinEdit::contentChanged);
    replaceByTyping(year, QStringLiteral("19"));
    EXPECT_EQ(changes.count(), 3) << "one for the deletion, one for each digit";
    QTest::keyClick(&year, Qt::Key_X);
    EXPECT_EQ(changes.count(), 3) << "a refused key changes nothing";
}

TEST_F(SpinEditTest, AProgramWriteRaisesNothing)
{
    QSignalSpy changes(&month, &SpinEdit::contentChanged);
    month.setText(QStringLiteral("7"));
    month.setText(QStringLiteral("7"));
    month.setText(QStringLiteral("123"));
    EXPECT_EQ(month.text(), QStringLiteral("12"));
    EXPECT_EQ(changes.count(), 0) << "only the user's changes run a handler";
}

TEST_F(SpinEditTest, ASpinRaisesContentChangedWithTheNewNumberInPlace)
{
    month.setText(QStringLiteral("6"));
    QString seenInHandler;
    QObject::connect(&month, &SpinEdit::contentChanged, [&] { seenInHandler = month.text(); });
    QTest::keyClick(&month, Qt::Key_Up);
    EXPECT_EQ(seenInHandler, QStringLiteral("7"));
}

TEST_F(SpinEditTest, SpinningRaisesContentChangedOnlyWhenTheNumberMoves)
{
    month.setText(QStringLiteral("11"));
    QSignalSpy changes(&month, &SpinEdit::contentChanged);
    QTest::keyClick(&month, Qt::Key_Up);
    QTest::keyClick(&month, Qt::Key_Up);
    QTest::mouseClick(month.upButton(), Qt::LeftButton);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
