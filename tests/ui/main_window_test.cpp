#include "ui/window_state.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "ui/picture_box.h"
#include "ui/retained_canvas.h"
#include "ui/shape_box.h"
#include "ui/song_font.h"
#include "ui/spin_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

const QString mainWindowName = QStringLiteral("主窗口");
constexpr int spinButtons = SpinEdit::spinButtonWidth;

// One window per test; the state outlives it, as in the program.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { window = std::make_unique<MainWindow>(state); }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        return window->findChild<Control*>(name);
    }

    QString textPanel() const { return control<QPlainTextEdit>(QStringLiteral("编辑框1"))->toPlainText(); }

    WindowState state;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, IsTheStatesWhiteWindowAt50And50)
{
    EXPECT_EQ(window->objectName(), mainWindowName);
    EXPECT_EQ(window->geometry(), QRect(50, 50, 650, 545));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_EQ(window->size(), QSize(650, 545));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(state.mainWindow, window.get());
    EXPECT_EQ(&window->state(), &state);
    window->show();
    EXPECT_EQ(window->grab().toImage().pixelColor(325, 270), QColor(255, 255, 255));
    window.reset();
    EXPECT_EQ(state.mainWindow, nullptr) << "the state must not keep a destroyed window";
}

struct ControlCase {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry;
    const char* text;
    bool hidden;
    bool enabled;
};

std::ostream& operator<<(std::ostream& out, const ControlCase& c)
{
    return out << c.name;
}

QString shownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* panel = qobject_cast<const QPlainTextEdit*>(control))
        return panel->toPlainText();
    return {};
}

class ControlDefinitionTest : public MainWindowTest, public ::testing::WithParamInterface<ControlCase> { };

TEST_P(ControlDefinitionTest, ExistsOnceWithItsPlaceContentAndState)
{
    const ControlCase c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    const QList<QWidget*> found = window->findChildren<QWidget*>(name);
    ASSERT_EQ(found.size(), 1) << "controls named " << c.name;
    const QWidget* widget = found.front();
    EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(c.parent));
    if (name == QStringLiteral("月组合框")) {
        // It grows to the style's width for its longest item.
        EXPECT_EQ(widget->geometry(),
                  QRect(c.geometry.topLeft(), QSize(widget->width(), c.geometry.height())));
        EXPECT_GE(widget->width(), c.geometry.width());
    } else {
        EXPECT_EQ(widget->geometry(), c.geometry);
    }
    EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text));
    EXPECT_EQ(widget->isHidden(), c.hidden);
    EXPECT_EQ(widget->isEnabled(), c.enabled);
}

constexpr bool shown = false;
constexpr bool hidden = true;
constexpr bool enabled = true;
constexpr bool disabled = false;

INSTANTIATE_TEST_SUITE_P(
    TitleInfoAndWeb, ControlDefinitionTest,
    ::testing::Values(
        ControlCase{"画板1", "RetainedCanvas", "主窗口", {199, 16, 32, 16}, "", shown, enabled},
        ControlCase{"外形框4", "ShapeBox", "主窗口", {8, 40, 160, 100}, "", shown, enabled},
        ControlCase{"标签1", "QLabel", "主窗口", {12, 43, 150, 18}, "", shown, enabled},
        ControlCase{"标签2", "QLabel", "主窗口", {12, 62, 155, 18}, "", shown, enabled},
        ControlCase{"标签4", "QLabel", "主窗口", {12, 81, 150, 18}, "", shown, enabled},
        ControlCase{"标签3", "QLabel", "主窗口", {12, 100, 150, 18}, "", shown, enabled},
        ControlCase{"结果编辑框", "QLineEdit", "主窗口", {12, 119, 150, 18}, "", shown, enabled},
        ControlCase{"外形框7", "ShapeBox", "主窗口", {172, 40, 470, 100}, "", shown, enabled},
        ControlCase{"外形框5", "ShapeBox", "主窗口", {172, 40, 469, 100}, "", shown, enabled},
        ControlCase{"超文本浏览框1", "QTextBrowser", "外形框5", {1, 1, 518, 98}, "", shown, enabled}));

INSTANTIATE_TEST_SUITE_P(
    MonthPage, ControlDefinitionTest,
    ::testing::Values(
        ControlCase{"星期日", "QLabel", "主窗口", {8, 144, 61, 24}, "星期日", shown, enabled},
        ControlCase{"星期一", "QLabel", "主窗口", {68, 144, 61, 24}, "星期一", shown, enabled},
        ControlCase{"星期二", "QLabel", "主窗口", {128, 144, 61, 24}, "星期二", shown, enabled},
        ControlCase{"星期三", "QLabel", "主窗口", {186, 144, 61, 24}, "星期三", shown, enabled},
        ControlCase{"星期四", "QLabel", "主窗口", {246, 144, 61, 24}, "星期四", shown, enabled},
        ControlCase{"星期五", "QLabel", "主窗口", {306, 144, 61, 24}, "星期五", shown, enabled},
        ControlCase{"星期六", "QLabel", "主窗口", {365, 144, 61, 24}, "星期六", shown, enabled},
        ControlCase{"日期画板", "RetainedCanvas", "主窗口", {8, 148, 421, 345}, "", shown, enabled}));

INSTANTIATE_TEST_SUITE_P(
    EntryOptions, ControlDefinitionTest,
    ::testing::Values(
        ControlCase{"外形框2", "ShapeBox", "主窗口", {436, 148, 206, 186}, "", shown, enabled},
        ControlCase{"阳历选框", "QRadioButton", "主窗口", {449, 153, 13, 13}, "", shown, enabled},
        ControlCase{"年1", "QLabel", "主窗口", {466, 151, 24, 18}, "阳历", shown, enabled},
        ControlCase{"阴框", "QRadioButton", "主窗口", {518, 153, 13, 13}, "", shown, enabled},
        ControlCase{"年2", "QLabel", "主窗口", {534, 151, 24, 18}, "阴历", shown, enabled},
        ControlCase{"闰月选择框", "QCheckBox", "主窗口", {589, 153, 13, 13}, "", shown, disabled},
        ControlCase{"年3", "QLabel", "主窗口", {605, 151, 24, 18}, "闰月", shown, enabled},
        ControlCase{"干支选框", "QCheckBox", "主窗口", {449, 179, 13, 13}, "", shown, enabled},
        ControlCase{"年4", "QLabel", "主窗口", {465, 177, 24, 18}, "干支", shown, enabled},
        ControlCase{"月建选筐", "QCheckBox", "主窗口", {518, 179, 13, 13}, "", shown, enabled},
        ControlCase{"年6", "QLabel", "主窗口", {534, 177, 24, 18}, "月建", shown, enabled},
        ControlCase{"星宿选筐", "QCheckBox", "主窗口", {589, 179, 13, 13}, "", shown, enabled},
        ControlCase{"年7", "QLabel", "主窗口", {605, 177, 24, 18}, "星宿", shown, enabled},
        ControlCase{"属相签", "QLabel", "主窗口", {520, 209, 12, 18}, "", shown, enabled},
        ControlCase{"闰", "QLabel", "主窗口", {532, 209, 24, 18}, "", shown, enabled}));

// The edit boxes keep the definition's text width; their spin buttons add
// their own width on the right, in the gap before the unit caption.
INSTANTIATE_TEST_SUITE_P(
    EntryBoxes, ControlDefinitionTest,
    ::testing::Values(
        ControlCase{"年编辑框",
                    "SpinEdit",
                    "主窗口",
                    {560, 206, 35 + spinButtons, 22},
                    "2000",
                    shown,
                    enabled},
        ControlCase{"年", "QLabel", "主窗口", {618, 207, 12, 18}, "年", shown, enabled},
        ControlCase{"月编辑框", "SpinEdit", "主窗口", {573, 230, 22 + spinButtons, 22}, "1", shown, enabled},
        ControlCase{"月", "QLabel", "主窗口", {618, 230, 12, 18}, "月", shown, enabled},
        ControlCase{"日编辑框", "SpinEdit", "主窗口", {573, 254, 22 + spinButtons, 22}, "1", shown, enabled},
        ControlCase{"日", "QLabel", "主窗口", {618, 253, 12, 18}, "日", shown, enabled},
        ControlCase{"时编辑框", "SpinEdit", "主窗口", {573, 278, 22 + spinButtons, 22}, "1", shown, enabled},
        ControlCase{"时", "QLabel", "主窗口", {618, 276, 12, 18}, "时", shown, enabled},
        ControlCase{"分编辑框", "SpinEdit", "主窗口", {573, 302, 22 + spinButtons, 22}, "1", shown, enabled},
        ControlCase{"分", "QLabel", "主窗口", {618, 302, 12, 18}, "分", shown, enabled}));

INSTANTIATE_TEST_SUITE_P(
    SheetControls, ControlDefinitionTest,
    ::testing::Values(
        ControlCase{"月组合框", "QComboBox", "外形框2", {11, 119, 56, 20}, "", shown, enabled},
        ControlCase{"月历制作框", "PictureBox", "外形框2", {9, 144, 88, 32}, "", shown, enabled},
        ControlCase{"保存月历框", "PictureBox", "主窗口", {445, 262, 88, 32}, "", hidden, enabled},
        ControlCase{"表格1", "QWidget", "外形框2", {23, 87, 16, 16}, "", hidden, enabled},
        ControlCase{"数据源1", "QWidget", "外形框2", {16, 92, 24, 22}, "", hidden, enabled},
        ControlCase{"通用提供者1", "QWidget", "外形框2", {44, 91, 24, 24}, "", hidden, enabled}));

INSTANTIATE_TEST_SUITE_P(
    TextPanelAndBottomStrip, ControlDefinitionTest,
    ::testing::Values(
        ControlCase{"外形框3", "ShapeBox", "主窗口", {436, 342, 206, 194}, "", shown, enabled},
        ControlCase{"编辑框1", "QPlainTextEdit", "外形框3", {3, 3, 200, 188}, "", shown, enabled},
        ControlCase{"外形框1", "ShapeBox", "主窗口", {8, 504, 312, 32}, "", shown, enabled},
        ControlCase{"节气编辑框", "SpinEdit", "主窗口", {19, 512, 23 + spinButtons, 18}, "1", shown, enabled},
        ControlCase{"节气时间标签", "QLabel", "主窗口", {73, 515, 239, 13}, "", shown, enabled},
        ControlCase{"外形框6", "ShapeBox", "主窗口", {328, 504, 101, 32}, "", shown, enabled},
        ControlCase{"图片框1", "PictureBox", "主窗口", {332, 508, 24, 24}, "", shown, enabled},
        ControlCase{"图片框2", "PictureBox", "主窗口", {362, 513, 64, 15}, "", shown, enabled}));

// Colours (text on background) and the font of the controls that are not
// drawn in the toolkit's defaults. A font size of 0 means the default font.
struct LookCase {
    const char* name;
    QColor text;
    QColor background;
    int fontPixelSize;
    Qt::Alignment alignment;
};

std::ostream& operator<<(std::ostream& out, const LookCase& c)
{
    return out << c.name;
}

class ControlLookTest : public MainWindowTest, public ::testing::WithParamInterface<LookCase> { };

TEST_P(ControlLookTest, HasTheColoursAndFontOfTheDefinition)
{
    const LookCase c = GetParam();
    const QWidget* widget = control(QString::fromUtf8(c.name));
    ASSERT_NE(widget, nullptr);
    const bool isLabel = widget->inherits("QLabel");
    const QPalette colours = widget->palette();
    EXPECT_EQ(colours.color(isLabel ? QPalette::WindowText : QPalette::Text), c.text);
    EXPECT_EQ(colours.color(isLabel ? QPalette::Window : QPalette::Base), c.background);
    if (isLabel) {
        EXPECT_TRUE(widget->autoFillBackground());
    }
    if (c.fontPixelSize > 0) {
        EXPECT_EQ(widget->font().pixelSize(), c.fontPixelSize);
        EXPECT_EQ(widget->font().family(), songFamily());
    } else {
        EXPECT_EQ(widget->font(), QApplication::font(widget));
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        EXPECT_EQ(label->alignment(), c.alignment);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        EXPECT_EQ(edit->alignment(), c.alignment);
    }
}

const QColor navy(0, 0, 128);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor grey(245, 245, 245);
constexpr Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignCenter;

INSTANTIATE_TEST_SUITE_P(
    Window, ControlLookTest,
    ::testing::Values(
        LookCase{"标签1", navy, grey, 12, leftMiddle}, LookCase{"标签2", navy, grey, 12, leftMiddle},
        LookCase{"标签4", navy, grey, 12, centre},
        LookCase{"标签3", QColor(255, 128, 0), grey, 12, leftMiddle},
        LookCase{"结果编辑框", navy, grey, 12, leftMiddle},
        LookCase{"星期日", QColor(255, 0, 0), white, 0, centre}, LookCase{"星期三", black, white, 0, centre},
        LookCase{"星期六", QColor(0, 0, 255), white, 0, centre},
        LookCase{"年1", black, white, 12, leftMiddle}, LookCase{"年7", black, white, 12, leftMiddle},
        LookCase{"属相签", black, white, 12, leftMiddle}, LookCase{"闰", black, white, 12, leftMiddle},
        LookCase{"年编辑框", navy, white, 14, leftMiddle}, LookCase{"月编辑框", navy, white, 14, centre},
        LookCase{"分编辑框", navy, white, 14, centre}, LookCase{"分", black, white, 12, leftMiddle},
        LookCase{"编辑框1", black, grey, 12, {}}, LookCase{"节气编辑框", navy, white, 0, centre},
        LookCase{"节气时间标签", navy, white, 0, leftMiddle}));

struct ShapeCase {
    const char* name;
    QColor inside;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeBoxLookTest : public MainWindowTest, public ::testing::WithParamInterface<ShapeCase> { };

TEST_P(ShapeBoxLookTest, HasAGreyOutlineAndItsInsideColour)
{
    const auto* box = control<ShapeBox>(QString::fromUtf8(GetParam().name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->outlineColor(), QColor(192, 192, 192));
    EXPECT_EQ(box->insideColor(), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Window, ShapeBoxLookTest,
                         ::testing::Values(ShapeCase{"外形框4", grey}, ShapeCase{"外形框7", grey},
                                           ShapeCase{"外形框5", grey}, ShapeCase{"外形框2", white},
                                           ShapeCase{"外形框3", grey}, ShapeCase{"外形框1", white},
                                           ShapeCase{"外形框6", white}));

struct SpinCase {
    const char* name;
    int maxLength;
    int minimum;
    int maximum;
};

void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpinBoxDefinitionTest : public MainWindowTest, public ::testing::WithParamInterface<SpinCase> { };

TEST_P(SpinBoxDefinitionTest, HasItsLengthAndSpinRange)
{
    const SpinCase c = GetParam();
    const auto* box = control<SpinEdit>(QString::fromUtf8(c.name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maxLength(), c.maxLength);
    EXPECT_EQ(box->spinMinimum(), c.minimum);
    EXPECT_EQ(box->spinMaximum(), c.maximum);
    EXPECT_TRUE(box->hasFrame());
}

INSTANTIATE_TEST_SUITE_P(Window, SpinBoxDefinitionTest,
                         ::testing::Values(SpinCase{"年编辑框", 4, 100, 9999}, SpinCase{"月编辑框", 2, 1, 12},
                                           SpinCase{"日编辑框", 2, 1, 31}, SpinCase{"时编辑框", 2, 0, 23},
                                           SpinCase{"分编辑框", 2, 0, 59}, SpinCase{"节气编辑框", 2, 1, 24}));

TEST_F(MainWindowTest, CalendarModeStartsGregorianWithTheTwoRadiosInOneGroup)
{
    auto* gregorian = control<QRadioButton>(QStringLiteral("阳历选框"));
    auto* lunar = control<QRadioButton>(QStringLiteral("阴框"));
    EXPECT_TRUE(gregorian->isChecked());
    EXPECT_FALSE(lunar->isChecked());
    window->show();
    QTest::mouseClick(lunar, Qt::LeftButton);
    EXPECT_TRUE(lunar->isChecked());
    EXPECT_FALSE(gregorian->isChecked());
}

TEST_F(MainWindowTest, OptionBoxesStartClear)
{
    for (const char* name : {"闰月选择框", "干支选框", "月建选筐", "星宿选筐"})
        EXPECT_FALSE(control<QAbstractButton>(QString::fromUtf8(name))->isChecked()) << name;
}

TEST_F(MainWindowTest, SheetSizeListHoldsSevenSizesWithNoneSelected)
{
    const auto* list = control<QComboBox>(QStringLiteral("月组合框"));
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->currentIndex(), -1);
    const int months[] = {1, 2, 4, 6, 8, 10, 12};
    ASSERT_EQ(list->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list->itemText(i), QStringLiteral("%1个月").arg(months[i]));
        EXPECT_EQ(list->itemData(i).toInt(), months[i]);
    }
}

TEST_F(MainWindowTest, PictureBoxesShowTheirPictures)
{
    EXPECT_EQ(control<PictureBox>(QStringLiteral("月历制作框"))->picture(),
              QImage(QStringLiteral(":/pictures/PrintSheets.bmp")));
    EXPECT_EQ(control<PictureBox>(QStringLiteral("保存月历框"))->picture(),
              QImage(QStringLiteral(":/pictures/SaveSheets.bmp")));
    EXPECT_EQ(control<PictureBox>(QStringLiteral("图片框1"))->picture(),
              QImage(QStringLiteral(":/pictures/Logo.bmp")));
    EXPECT_EQ(control<PictureBox>(QStringLiteral("图片框2"))->picture(),
              QImage(QStringLiteral(":/pictures/Wordmark.png")));
}

TEST_F(MainWindowTest, TextPanelHasNoBorderAndNoScrollBars)
{
    const auto* panel = control<QPlainTextEdit>(QStringLiteral("编辑框1"));
    EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(control<QLineEdit>(QStringLiteral("结果编辑框"))->hasFrame());
}

TEST_F(MainWindowTest, DateCanvasStartsWhiteWithNavyPenAndTextIn9Point)
{
    const auto* canvas = control<RetainedCanvas>(QStringLiteral("日期画板"));
    EXPECT_EQ(canvas->backgroundColor(), white);
    EXPECT_EQ(canvas->penColor(), navy);
    EXPECT_EQ(canvas->textColor(), navy);
    EXPECT_EQ(canvas->fontPixelSize(), 12);
    EXPECT_EQ(canvas->snapshot(1.0).pixelColor(200, 200), white);
}

TEST_F(MainWindowTest, TheFiveEntryBoxesTakeTheFocusInTheirOrder)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited,
              (QStringList{QStringLiteral("年编辑框"), QStringLiteral("月编辑框"), QStringLiteral("日编辑框"),
                           QStringLiteral("时编辑框"), QStringLiteral("分编辑框")}));
}

class YearBoxTest : public MainWindowTest {
protected:
    YearBoxTest()
    {
        window->show();
        yearBox = control<SpinEdit>(QStringLiteral("年编辑框"));
    }

    void typeOver(const QString& keys)
    {
        yearBox->selectAll();
        QTest::keyClick(yearBox, Qt::Key_Backspace);
        QTest::keyClicks(yearBox, keys);
    }

    void clickSpin(QToolButton* button, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    SpinEdit* yearBox = nullptr;
};

TEST_F(YearBoxTest, RefusesAFifthDigit)
{
    typeOver(QStringLiteral("20261"));
    EXPECT_EQ(yearBox->text(), QStringLiteral("2026"));
}

TEST_F(YearBoxTest, RefusesNonDigits)
{
    typeOver(QStringLiteral("1a9-8.4"));
    EXPECT_EQ(yearBox->text(), QStringLiteral("1984"));
}

TEST_F(YearBoxTest, SpinButtonsStopAt9999)
{
    typeOver(QStringLiteral("9998"));
    clickSpin(yearBox->upButton(), 3);
    EXPECT_EQ(yearBox->text(), QStringLiteral("9999"));
}

TEST_F(YearBoxTest, SpinButtonsStopAt100)
{
    typeOver(QStringLiteral("101"));
    clickSpin(yearBox->downButton(), 3);
    EXPECT_EQ(yearBox->text(), QStringLiteral("100"));
}

TEST_F(MainWindowTest, SaveButtonNeverShowsNorReacts)
{
    window->show();
    auto* save = control<PictureBox>(QStringLiteral("保存月历框"));
    EXPECT_FALSE(save->isVisible());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(save->isVisible());
    EXPECT_EQ(textPanel(), QString());
}

// Stands in for the system browser: records what the desktop was asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// A style's indicator larger than the 13 x 13 box lost its right and bottom
// edges: on the middle line of the box, the outline lies at most one pixel in
// from each edge (a radio's circle may leave a pixel free), where a cut box
// shows its inside.
TEST_F(MainWindowTest, CheckAndRadioBoxesAreDrawnWhole)
{
    window->show();
    for (const char* name : {"阳历选框", "阴框", "闰月选择框", "干支选框", "月建选筐", "星宿选筐"}) {
        auto* box = control<QAbstractButton>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        const QImage drawn = box->grab().toImage();
        const int last = drawn.width() - 1;
        const int middle = drawn.width() / 2;
        const auto outlineWithinOnePixel = [&](QPoint edge, QPoint inward) {
            return drawn.pixelColor(edge).lightness() < 235 ||
                drawn.pixelColor(edge + inward).lightness() < 235;
        };
        EXPECT_TRUE(outlineWithinOnePixel({0, middle}, {1, 0})) << name << " left edge";
        EXPECT_TRUE(outlineWithinOnePixel({last, middle}, {-1, 0})) << name << " right edge";
        EXPECT_TRUE(outlineWithinOnePixel({middle, 0}, {0, 1})) << name << " top edge";
        EXPECT_TRUE(outlineWithinOnePixel({middle, last}, {0, -1})) << name << " bottom edge";
    }
}

TEST_F(MainWindowTest, WebLinkShowsAndOpensTheMakersAddress)
{
    auto* link = control<QLabel>(QStringLiteral("超级链接框1"));
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(makerWebAddress()));
    EXPECT_LE(link->fontMetrics().horizontalAdvance(makerWebAddress()), link->contentsRect().width())
        << "the whole address is seen";
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    window->show();
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(makerWebAddress())});
}

TEST_F(MainWindowTest, TheBundledPageTellsAboutVarnadel)
{
    auto* view = control<QTextBrowser>(QStringLiteral("超文本浏览框1"));
    view->setSource(makerWebPage(), QTextDocument::HtmlResource);
    EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Varnadel 万年历")))
        << view->toPlainText().toStdString();
    EXPECT_EQ(makerWebPage().scheme(), QStringLiteral("qrc"));
    EXPECT_EQ(makerWebPage().path(), QStringLiteral("/varnadel/varnadel38.php"));
}

} // namespace

#include "main_window_test.moc"
