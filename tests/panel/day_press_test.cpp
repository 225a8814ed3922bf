#include "detail_panel_window.h"
#include "window_driver.h"

#include "engine/almanac_tables.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// January 2000 (the 1st is a Saturday) with the 1st selected.
class DayPressTest : public DetailPanelWindow {
protected:
    DayPressTest() { showGregorian(2000, 1, 1); }

    static QPoint centreOf(int cell) { return {(cell % 7) * 60 + 30, 30 + (cell / 7) * 52 + 26}; }
    void press(QPoint at) { QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, at); }
    void tick(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 6)); }
    // The text panel below today's countdown to the next holiday, which
    // stands above the advice with an empty line after it.
    QString panelText() const
    {
        const QString text = window->textPanel->toPlainText();
        return text.startsWith(u'距') ? text.section(QStringLiteral("\n\n"), 1) : text;
    }
    QImage drawn() const { return WindowDriver(*window).drawn(); }
};

TEST_F(DayPressTest, PressesThatPickNoOtherDayChangeNothingOnScreen)
{
    const QPoint presses[] = {
        centreOf(6), // the selected day
        centreOf(0), // the empty cell before the 1st
        {30, 343}, // below the six rows
        {200, 10}, // the weekday band
        centreOf(40), // after the 31st
    };
    window->textPanel->setPlainText(QStringLiteral("旧的内容"));
    const QImage before = drawn();
    for (const QPoint at : presses) {
        press(at);
        EXPECT_TRUE(drawn() == before) << at.x() << "," << at.y();
        EXPECT_EQ(window->dayBox->text(), QStringLiteral("1"));
        EXPECT_EQ(panelText(), QStringLiteral("旧的内容"));
        EXPECT_EQ(state.model.selectedMoment, makeDateTime(2000, 1, 1, 12));
    }
}

QString tableText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST_F(DayPressTest, TheAdvicePanelShowsTheOfficersAdviceAndTheMansionsVerse)
{
    window->textPanel->setPlainText(QStringLiteral("旧的内容"));
    press(centreOf(21));
    EXPECT_EQ(panelText(), QStringLiteral("旧的内容")) << "no option, no advice";

    tick(window->dayOfficerOption);
    press(centreOf(22));
    // 2000-01-17 is a 甲戌 day in the 丑 month, whose officer is 收 (entry 10),
    // and lies 16 days after the 胃 day 2000-01-01, in the mansion 心 (entry 5).
    const QString expected = tableText(officerAdviceText(10)) + "\n" + QString(28, '=') + "\n" +
        tableText(mansionVerse(5));
    EXPECT_EQ(panelText(), expected);
    EXPECT_TRUE(panelText().contains(QStringLiteral("\n\n忌"))) << "the 忌 line follows an empty line";
    // The countdown and its empty line come first.
    const QTextBlock separator = window->textPanel->document()->findBlockByNumber(2 + 3);
    ASSERT_EQ(separator.text(), QString(28, '='));
    EXPECT_EQ(separator.layout()->lineCount(), 1) << "the separator keeps to one line of the panel";

    tick(window->dayOfficerOption);
    tick(window->mansionOption);
    press(centreOf(6));
    // 2000-01-01: a 戊午 day in the 子 month (破, entry 7), mansion 胃 (17).
    EXPECT_EQ(panelText(),
              tableText(officerAdviceText(7)) + "\n" + QString(28, '=') + "\n" +
                  tableText(mansionVerse(17)));

    tick(window->mansionOption);
    EXPECT_EQ(panelText(), QString()) << "with no option the advice of the day goes";
}

TEST_F(DayPressTest, KeysBringTheAdviceOfTheDayTheyMoveTo)
{
    tick(window->dayOfficerOption);
    press(centreOf(21));
    const QString adviceOf16 = panelText();
    WindowDriver(*window).pressKey(Qt::Key_Right);
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2000, 1, 17, 12));
    const QString adviceOf17 = tableText(officerAdviceText(10));
    EXPECT_TRUE(panelText().startsWith(adviceOf17)) << panelText().toStdString();
    EXPECT_NE(panelText(), adviceOf16);
}

TEST_F(DayPressTest, OutsideTheAlmanacYearsNoAdviceOfAnotherDayStays)
{
    tick(window->dayOfficerOption);
    press(centreOf(21));
    ASSERT_FALSE(panelText().isEmpty());
    WindowDriver(*window).typeInto(window->yearBox, QStringLiteral("1900"));
    EXPECT_EQ(panelText(), QString());
    EXPECT_EQ(window->label3->text(), QString()) << "no header over empty pillars";
    EXPECT_EQ(window->resultBox->text(), QString());
}

// The boxes take the pressed day's whole lunar date, so that they name
// exactly the pressed day.
TEST_F(DayPressTest, InLunarModeThePressWritesTheWholeLunarDate)
{
    tick(window->lunarRadio);
    ASSERT_TRUE(window->lunarRadio->isChecked());
    press(centreOf(11)); // 2000-01-06 is day 30 of the eleventh lunar month of 1999
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("1999"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("11"));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("30"));
    EXPECT_FALSE(window->leapMonthBox->isChecked());
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2000, 1, 6, 12));
}

// The pillar line and the advice can be selected and copied, never typed into.
TEST_F(DayPressTest, TheDisplayTextsAreReadOnly)
{
    tick(window->dayOfficerOption);
    press(centreOf(21));
    const QString pillars = window->resultBox->text();
    const QString advice = panelText();
    window->resultBox->setFocus();
    QTest::mouseClick(window->resultBox, Qt::LeftButton);
    QTest::keyClick(window->resultBox, Qt::Key_End);
    QTest::keyClicks(window->resultBox, QStringLiteral("abc"));
    QTest::keyClick(window->resultBox, Qt::Key_Backspace);
    EXPECT_EQ(window->resultBox->text(), pillars);
    window->resultBox->selectAll();
    EXPECT_EQ(window->resultBox->selectedText(), pillars) << "still selectable";

    window->textPanel->setFocus();
    QTest::keyClick(window->textPanel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->textPanel, QStringLiteral("xyz"));
    QTest::keyClick(window->textPanel, Qt::Key_Delete);
    EXPECT_EQ(panelText(), advice);
    EXPECT_EQ(window->textPanel->textCursor().selectedText().size(), window->textPanel->toPlainText().size())
        << "still selectable";
}

} // namespace
