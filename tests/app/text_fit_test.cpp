// Every text a control can show fits the control, measured in the font in
// force, at the scale the process runs at (QT_SCALE_FACTOR 1 and 2).

#include "engine/month_page.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_month_name.h"
#include "started_window.h"
#include "ui/fitting_label.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/canvas_header.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <variant>

namespace {

class TextFitTest : public StartedWindowTest {
protected:
    template <typename Control> Control* control(const char* name) const
    {
        return window->findChild<Control*>(QString::fromUtf8(name));
    }

    static void retype(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

// A label's text, condensed where the label condenses it, within the label.
void expectLabelHolds(FittingLabel* label, const QString& text)
{
    label->setText(text);
    const int needed = QFontMetrics(label->fontInForce()).horizontalAdvance(text);
    EXPECT_LE(needed, label->textArea().width())
        << label->objectName().toStdString() << ": " << text.toStdString();
}

QStringList leapMonthLunarLines()
{
    QStringList lines;
    for (int month = 1; month <= 12; ++month) {
        for (const int day : {1, 21, 29}) {
            lines << QStringLiteral("二○三三年 闰%1月 %2 亥时")
                         .arg(QString::fromUtf8(lunarMonthNameOf(month).data(),
                                                qsizetype(lunarMonthNameOf(month).size())),
                              QString::fromStdString(lunarDayName(day)));
        }
    }
    return lines;
}

TEST_F(TextFitTest, EveryLabelHoldsItsLongestTexts)
{
    struct Case {
        const char* label;
        QStringList texts;
    };
    const QList<Case> cases{
        {"标签1", {QStringLiteral("公元2024-02-10 10:30:00"), QStringLiteral("公元9999-12-31 23:59:59")}},
        {"标签2", leapMonthLunarLines()},
        {"标签4",
         {QStringLiteral("摩羯座  星期三"), QStringLiteral("水瓶座  星期六"),
          QStringLiteral("天秤座  星期四 国庆节 休"), QStringLiteral("处女座  星期四 休")}},
        {"标签3", {QStringLiteral(" 年    月    日    时")}},
        {"年1", {QStringLiteral("阳历")}},
        {"年2", {QStringLiteral("阴历")}},
        {"年3", {QStringLiteral("闰月")}},
        {"年4", {QStringLiteral("干支")}},
        {"年6", {QStringLiteral("月建")}},
        {"年7", {QStringLiteral("星宿")}},
        {"闰", {QStringLiteral("闰年")}},
        {"属相签", {QStringLiteral("龙")}},
        {"节气时间标签",
         {QStringLiteral("2060-12-21 23:59:59 冬至"), QStringLiteral("1881-08-23 00:00:00 处暑")}},
    };
    for (const Case& c : cases) {
        auto* label = control<FittingLabel>(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        for (const QString& text : c.texts)
            expectLabelHolds(label, text);
    }
}

// The lunar line of a leap month as the panel writes it, and the longest
// term labels as the term box writes them.
TEST_F(TextFitTest, ThePanelsOwnTextsFitAsWritten)
{
    QTest::mouseClick(window->lunarRadio, Qt::LeftButton);
    retype(window->yearBox, QStringLiteral("2033"));
    retype(window->monthBox, QStringLiteral("11"));
    retype(window->dayBox, QStringLiteral("1"));
    QTest::mouseClick(window->leapMonthBox, Qt::LeftButton, {}, QPoint(6, 6));
    retype(window->hourBox, QStringLiteral("1"));
    ASSERT_EQ(window->label2->text(), QStringLiteral("二○三三年 闰冬月 初一 丑时"));
    expectLabelHolds(control<FittingLabel>("标签2"), window->label2->text());

    auto* termBox = control<QLineEdit>("节气编辑框");
    auto* termLabel = control<FittingLabel>("节气时间标签");
    for (int term = 1; term <= 24; ++term) {
        retype(termBox, QString::number(term));
        ASSERT_FALSE(termLabel->text().isEmpty()) << term;
        expectLabelHolds(termLabel, termLabel->text());
    }
}

TEST_F(TextFitTest, ThePillarsFitTheirBox)
{
    QLineEdit* box = window->resultBox;
    // A line edit keeps two pixels free on either side of its text.
    const int inside = box->contentsRect().width() - 4;
    const QString pillars = QStringLiteral("甲辰  丙寅  甲辰  己巳");
    EXPECT_LE(box->fontMetrics().horizontalAdvance(pillars), inside);
}

// The middles of the runs of inked columns of a control as drawn, a run
// ending at a gap of more than `gap` blank columns; in logical pixels.
QList<double> inkedRunMiddles(QWidget* control, int logicalGap)
{
    const QImage drawn = control->grab().toImage();
    const double ratio = drawn.devicePixelRatio();
    const int gap = qRound(logicalGap * ratio);
    const QColor background = drawn.pixelColor(0, 0);
    QList<double> middles;
    int first = -1;
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < drawn.height() && !inked; ++y)
            inked = drawn.pixelColor(x, y) != background;
        if (!inked)
            continue;
        if (first >= 0 && x - last > gap) {
            middles << (first + last) / 2.0 / ratio;
            first = -1;
        }
        if (first < 0)
            first = x;
        last = x;
    }
    if (first >= 0)
        middles << (first + last) / 2.0 / ratio;
    return middles;
}

TEST_F(TextFitTest, TheColumnHeaderStandsOverThePillars)
{
    ASSERT_EQ(window->resultBox->text().trimmed(), QStringLiteral("甲辰  丙寅  甲辰  己巳"));
    ASSERT_EQ(window->label3->text(), QStringLiteral(" 年    月    日    时"));
    ASSERT_EQ(window->label3->x(), window->resultBox->x());
    const QList<double> header = inkedRunMiddles(window->label3, 4);
    const QList<double> pillars = inkedRunMiddles(window->resultBox, 6);
    ASSERT_EQ(header.size(), 4);
    ASSERT_EQ(pillars.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(header.at(i), pillars.at(i), 1.0) << "column " << i;
}

TEST_F(TextFitTest, EverySheetSizeIsReadInFull)
{
    QComboBox* list = window->sheetSizeList;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), field.width())
            << list->itemText(i).toStdString();
    }
    EXPECT_LE(list->geometry().right(), window->hourBox->x() - list->parentWidget()->x())
        << "the list stays left of the number boxes";
}

TEST_F(TextFitTest, TheWebLinkShowsTheWholeAddressAboveTheTermFrame)
{
    auto* link = control<QLabel>("超级链接框1");
    const QFontMetrics metrics(link->font());
    EXPECT_LE(metrics.horizontalAdvance(makerWebAddress()), link->contentsRect().width());
    EXPECT_LE(metrics.height(), link->contentsRect().height()) << "descenders included";
    EXPECT_LE(link->geometry().bottom(), control<QWidget>("外形框1")->geometry().top() - 1);
}

TEST_F(TextFitTest, TheWindowTitleEndsLeftOfTheButtons)
{
    RetainedCanvas* frame = window->frameCanvas;
    constexpr int titleLeft = 30;
    constexpr int minimiseLeftFromRight = 44;
    EXPECT_LE(titleLeft + frame->textWidth(window->windowTitle()), frame->width() - minimiseLeftFromRight);
}

// The title band of a sheet, at print resolution, in the canvas's width.
TEST_F(TextFitTest, TheSheetTitleFitsItsBand)
{
    RetainedCanvas canvas;
    canvas.resize(421, 375);
    canvas.setMinimumBackingScale(3);
    for (const int month : {1, 10, 12}) {
        const MonthPage page = monthPage(2024, month, {});
        for (const DrawItem& item : canvasHeaderDrawing(sheetPageLayout(canvas.width(), canvas.height()), &page)) {
            const auto* text = std::get_if<TextItem>(&item);
            if (!text || !text->font.bold)
                continue;
            canvas.setFontPixelSize(text->font.pixelSize);
            canvas.setFontBold(true);
            EXPECT_LE(text->position.x() + canvas.textWidth(text->text), canvas.width())
                << text->text.toStdString();
        }
    }
}

} // namespace
