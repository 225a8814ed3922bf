#include "ui/main_window.h"

#include "ui/window_state.h"
#include "engine/date_time_text.h"
#include "ui/calendar_colors.h"
#include "ui/choice_list.h"
#include "ui/control_factory.h"
#include "ui/focus_outline.h"
#include "ui/maker.h"
#include "ui/picture_box.h"
#include "ui/picture_bytes.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/shape_box.h"
#include "ui/song_font.h"
#include "ui/spin_edit.h"
#include "ui/whole_indicator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBrowser>

#include <algorithm>

namespace {

using calendarColor::black;
using calendarColor::navy;
using calendarColor::orange;
using calendarColor::panelGrey;
using calendarColor::white;
constexpr Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int solarTermFrameTop = 504;
// From the sheet-size list's left edge to a few pixels short of the hour box.
constexpr int widestSheetSizeList = 573 - 447 - 6;

ControlLook infoText(const QColor& text, Qt::Alignment alignment = leftMiddle)
{
    return {text, panelGrey, alignment, songNinePoint()};
}

ControlLook caption()
{
    return {black, white, leftMiddle, songNinePoint()};
}

// The boxes' captions are labels beside them, so each box is told its
// caption for a screen reader to say.
QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* radio = new WholeRadioButton(parent);
    place(radio, name, geometry);
    radio->setAccessibleName(caption);
    return radio;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* box = new WholeCheckBox(parent);
    place(box, name, geometry);
    box->setAccessibleName(caption);
    return box;
}

// A picture that acts when pressed: the keyboard reaches it too, an outline
// shows when it has the focus, and a screen reader says `spoken`.
PictureBox* makePictureBox(QWidget* parent, const QString& name, const QRect& geometry,
                           const QString& picturePath, const QString& spoken)
{
    auto* box = new PictureBox(pictureFromFile(picturePath), parent);
    place(box, name, geometry);
    box->setAccessibleName(spoken);
    box->setFocusPolicy(Qt::StrongFocus);
    new FocusOutline(box, navy);
    return box;
}

// A number box with its unit written to its right; the unit label is named
// by its caption.
SpinEdit* makeNumberWithUnit(QWidget* parent, const SpinBoxDefinition& box, const ControlLook& look,
                             const QString& unit, const QRect& unitPlace)
{
    SpinEdit* edit = makeSpinEdit(parent, box, look);
    edit->setAccessibleName(unit);
    makeLabel(parent, unit, unitPlace, unit, caption());
    return edit;
}

// Holds the name and place the definition gives a printing component. The
// sheet grid itself belongs to the month sheets, which this folder may not
// know: each print run makes its own, loaded afresh from its template.
QWidget* makeHiddenPlaceholder(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* placeholder = new QWidget(parent);
    place(placeholder, name, geometry);
    placeholder->hide();
    return placeholder;
}

} // namespace

MainWindow::MainWindow(WindowState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state)
{
    setObjectName(QStringLiteral("主窗口"));
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(defaultLeft, defaultTop, defaultWidth, defaultHeight);
    QPalette background = palette();
    background.setColor(QPalette::Window, white);
    setPalette(background);
    setAutoFillBackground(true);

    buildTitleArea();
    buildInfoArea();
    buildWebArea();
    buildMonthArea();
    buildEntryOptions();
    buildEntryBoxes();
    buildSheetControls();
    buildTextArea();
    buildBottomStrip();
    orderTabStops();

    state_.mainWindow = this;
}

MainWindow::~MainWindow()
{
    // Handlers that run after the window is gone must not reach a dangling window.
    if (state_.mainWindow == this)
        state_.mainWindow = nullptr;
}

void MainWindow::buildTitleArea()
{
    frameCanvas = new RetainedCanvas(this);
    place(frameCanvas, QStringLiteral("画板1"), QRect(199, 16, 32, 16));
    frameCanvas->setAccessibleName(QStringLiteral("标题栏"));
}

void MainWindow::buildInfoArea()
{
    infoFrame = makeShapeBox(this, QStringLiteral("外形框4"), QRect(8, 40, 160, 100), panelGrey);
    label1 = makeLabel(this, QStringLiteral("标签1"), QRect(12, 43, 150, 18), {}, infoText(navy));
    // Widened to the inside of its frame: a lunar line in a leap month (二〇三三年
    // 闰冬月 初一 丑时) is 162 pixels at 9 pt, and is drawn condensed to this width.
    label2 = makeLabel(this, QStringLiteral("标签2"), QRect(12, 62, 155, 18), {}, infoText(navy));
    label4 =
        makeLabel(this, QStringLiteral("标签4"), QRect(12, 81, 150, 18), {}, infoText(navy, Qt::AlignCenter));
    label3 = makeLabel(this, QStringLiteral("标签3"), QRect(12, 100, 150, 18), {}, infoText(orange));
    // The column header over the pillars: a line edit keeps two pixels free
    // before its text, and the header starts as far in, so that each of its
    // characters stands over the middle of its pillar.
    label3->setIndent(2);
    resultBox = new QLineEdit(this);
    place(resultBox, QStringLiteral("结果编辑框"), QRect(12, 119, 150, 18));
    resultBox->setFrame(false);
    // The pillars are shown, not entered: they can be selected and copied.
    resultBox->setReadOnly(true);
    QPalette colours = resultBox->palette();
    colours.setColor(QPalette::Text, navy);
    colours.setColor(QPalette::Base, panelGrey);
    resultBox->setPalette(colours);
    resultBox->setFont(songNinePoint());
    resultBox->setAccessibleName(QStringLiteral("四柱"));
}

void MainWindow::buildWebArea()
{
    webBackdrop = makeShapeBox(this, QStringLiteral("外形框7"), QRect(172, 40, 470, 100), panelGrey);
    webFrame = makeShapeBox(this, QStringLiteral("外形框5"), QRect(172, 40, 469, 100), panelGrey);
    webView = new QTextBrowser(webFrame);
    place(webView, QStringLiteral("超文本浏览框1"), QRect(1, 1, 518, 98));
    webView->setAccessibleName(QStringLiteral("网页"));
}

void MainWindow::buildMonthArea()
{
    static constexpr std::array<int, 7> lefts{8, 68, 128, 186, 246, 306, 365};
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const auto column = static_cast<int>(i);
        const std::string_view name = weekdayNameOf(column + 1);
        const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        weekdayCaptions.at(i) =
            makeLabel(this, text, QRect(lefts.at(i), 144, 61, 24), text,
                      {calendarColor::ofWeekdayColumn(column), white, Qt::AlignCenter, {}});
    }
    dateCanvas = new RetainedCanvas(this);
    place(dateCanvas, QStringLiteral("日期画板"), QRect(8, 148, 421, 345));
    dateCanvas->setBackgroundColor(white);
    dateCanvas->setTextColor(navy);
    dateCanvas->setPenColor(navy);
    dateCanvas->setFontPixelSize(12);
    dateCanvas->clear();
    // A press or Tab gives the month the keyboard, and an outline shows that it has it.
    dateCanvas->setFocusPolicy(Qt::StrongFocus);
    new FocusOutline(dateCanvas, navy);
}

void MainWindow::buildEntryOptions()
{
    entryFrame = makeShapeBox(this, QStringLiteral("外形框2"), QRect(436, 148, 206, 186), white);
    gregorianRadio = makeRadio(this, QStringLiteral("阳历选框"), QStringLiteral("阳历"), QRect(449, 153, 13, 13));
    gregorianCaption = makePressLabel(this, QStringLiteral("年1"), QRect(466, 151, 24, 18),
                                      QStringLiteral("阳历"), caption());
    lunarRadio = makeRadio(this, QStringLiteral("阴框"), QStringLiteral("阴历"), QRect(518, 153, 13, 13));
    lunarCaption = makePressLabel(this, QStringLiteral("年2"), QRect(534, 151, 24, 18),
                                  QStringLiteral("阴历"), caption());
    auto* calendarMode = new QButtonGroup(this);
    calendarMode->addButton(gregorianRadio);
    calendarMode->addButton(lunarRadio);
    gregorianRadio->setChecked(true);
    leapMonthBox = makeCheckBox(this, QStringLiteral("闰月选择框"), QStringLiteral("闰月"), QRect(589, 153, 13, 13));
    leapMonthBox->setEnabled(false);
    leapMonthCaption = makePressLabel(this, QStringLiteral("年3"), QRect(605, 151, 24, 18),
                                      QStringLiteral("闰月"), caption());

    stemBranchOption = makeCheckBox(this, QStringLiteral("干支选框"), QStringLiteral("干支"), QRect(449, 179, 13, 13));
    stemBranchCaption = makePressLabel(this, QStringLiteral("年4"), QRect(465, 177, 24, 18),
                                       QStringLiteral("干支"), caption());
    dayOfficerOption = makeCheckBox(this, QStringLiteral("月建选筐"), QStringLiteral("月建"), QRect(518, 179, 13, 13));
    dayOfficerCaption = makePressLabel(this, QStringLiteral("年6"), QRect(534, 177, 24, 18),
                                       QStringLiteral("月建"), caption());
    mansionOption = makeCheckBox(this, QStringLiteral("星宿选筐"), QStringLiteral("星宿"), QRect(589, 179, 13, 13));
    mansionCaption = makePressLabel(this, QStringLiteral("年7"), QRect(605, 177, 24, 18),
                                    QStringLiteral("星宿"), caption());
}

void MainWindow::buildEntryBoxes()
{
    zodiacLabel = makeLabel(this, QStringLiteral("属相签"), QRect(520, 209, 12, 18), {}, caption());
    leapMark = makeLabel(this, QStringLiteral("闰"), QRect(532, 209, 24, 18), {}, caption());

    const ControlLook yearLook{navy, white, leftMiddle, songTenAndHalfPoint()};
    const ControlLook smallBoxLook{navy, white, Qt::AlignCenter, songTenAndHalfPoint()};
    yearBox = makeNumberWithUnit(
        this, {QStringLiteral("年编辑框"), QRect(560, 206, 35, 22), QStringLiteral("2000"), 4, 100, 9999},
        yearLook, QStringLiteral("年"), QRect(618, 207, 12, 18));
    monthBox = makeNumberWithUnit(
        this, {QStringLiteral("月编辑框"), QRect(573, 230, 22, 22), QStringLiteral("1"), 2, 1, 12},
        smallBoxLook, QStringLiteral("月"), QRect(618, 230, 12, 18));
    dayBox = makeNumberWithUnit(
        this, {QStringLiteral("日编辑框"), QRect(573, 254, 22, 22), QStringLiteral("1"), 2, 1, 31},
        smallBoxLook, QStringLiteral("日"), QRect(618, 253, 12, 18));
    hourBox = makeNumberWithUnit(
        this, {QStringLiteral("时编辑框"), QRect(573, 278, 22, 22), QStringLiteral("1"), 2, 0, 23},
        smallBoxLook, QStringLiteral("时"), QRect(618, 276, 12, 18));
    minuteBox = makeNumberWithUnit(
        this, {QStringLiteral("分编辑框"), QRect(573, 302, 22, 22), QStringLiteral("1"), 2, 0, 59},
        smallBoxLook, QStringLiteral("分"), QRect(618, 302, 12, 18));

    yearBox->setFocus();
}

void MainWindow::buildSheetControls()
{
    sheetSizeList = new ChoiceList(entryFrame);
    place(sheetSizeList, QStringLiteral("月组合框"), QRect(11, 119, 56, 20));
    for (const int months : {1, 2, 4, 6, 8, 10, 12})
        sheetSizeList->addItem(QStringLiteral("%1个月").arg(months), months);
    sheetSizeList->setCurrentIndex(-1);
    // Qt on Linux names a combo box by its current item; what it chooses is
    // said after.
    sheetSizeList->setAccessibleDescription(QStringLiteral("打印月历的月数"));
    // The definition's 56 pixels leave the style's arrow too little room for
    // 10个月; the frame is free to the right as far as the number boxes.
    sheetSizeList->resize(std::clamp(sheetSizeList->sizeHint().width(), 56, widestSheetSizeList),
                          sheetSizeList->height());

    printButton = makePictureBox(entryFrame, QStringLiteral("月历制作框"), QRect(9, 144, 88, 32),
                                 QStringLiteral(":/pictures/PrintSheets.bmp"), QStringLiteral("打印月历"));
    saveButton = makePictureBox(this, QStringLiteral("保存月历框"), QRect(445, 262, 88, 32),
                                QStringLiteral(":/pictures/SaveSheets.bmp"), QStringLiteral("保存月历"));
    saveButton->hide();

    sheetGrid = makeHiddenPlaceholder(entryFrame, QStringLiteral("表格1"), QRect(23, 87, 16, 16));
    sheetData = makeHiddenPlaceholder(entryFrame, QStringLiteral("数据源1"), QRect(16, 92, 24, 22));
    sheetStorage = makeHiddenPlaceholder(entryFrame, QStringLiteral("通用提供者1"), QRect(44, 91, 24, 24));
}

void MainWindow::buildTextArea()
{
    textFrame = makeShapeBox(this, QStringLiteral("外形框3"), QRect(436, 342, 206, 194), panelGrey);
    textPanel = new QPlainTextEdit(textFrame);
    place(textPanel, QStringLiteral("编辑框1"), QRect(3, 3, 200, 188));
    textPanel->setFrameShape(QFrame::NoFrame);
    // The advice is read, selected and copied, never typed over.
    textPanel->setReadOnly(true);
    textPanel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textPanel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The system font of a Chinese desktop, 宋体 9 pt; with a narrow margin the
    // advice's separator of 28 equals signs keeps to one line.
    textPanel->setFont(songNinePoint());
    textPanel->document()->setDocumentMargin(2);
    QPalette colours = textPanel->palette();
    colours.setColor(QPalette::Text, black);
    colours.setColor(QPalette::Base, panelGrey);
    textPanel->setPalette(colours);
    textPanel->setAccessibleName(QStringLiteral("说明"));
    textPanel->setTabChangesFocus(true);
}

void MainWindow::buildBottomStrip()
{
    const QString address = makerWebAddress();
    webLink = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
    webLink->setTextFormat(Qt::RichText);
    webLink->setOpenExternalLinks(true);
    webLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    webLink->setAccessibleName(QStringLiteral("制作者网址 %1").arg(address));
    webLink->setFont(songFont(11));
    // The definition's 162 x 14 box lies with its bottom row under the term
    // frame, which would cut the descenders, and is narrower than the address
    // in the Song face's 11-pixel bitmaps. It stops above the frame and grows
    // about its centre to the address's width.
    const QRect defined(133, 491, 162, 14);
    const int addressWidth = webLink->fontMetrics().horizontalAdvance(address);
    const int width = std::max(defined.width(), addressWidth);
    place(webLink, QStringLiteral("超级链接框1"),
          QRect(defined.center().x() - width / 2, defined.top(), width, solarTermFrameTop - defined.top()));

    solarTermFrame =
        makeShapeBox(this, QStringLiteral("外形框1"), QRect(8, solarTermFrameTop, 312, 32), white);
    solarTermBox = makeSpinEdit(
        this, {QStringLiteral("节气编辑框"), QRect(19, 512, 23, 18), QStringLiteral("1"), 2, 1, 24},
        {navy, white, Qt::AlignCenter, {}});
    solarTermBox->setAccessibleName(QStringLiteral("节气序号"));
    solarTermMoment = makeLabel(this, QStringLiteral("节气时间标签"), QRect(73, 515, 239, 13), {},
                                {navy, white, leftMiddle, {}});
    // The moment is what the term box's number stands for.
    solarTermMoment->setBuddy(solarTermBox);

    logoFrame = makeShapeBox(this, QStringLiteral("外形框6"), QRect(328, 504, 101, 32), white);
    logo = makePictureBox(this, QStringLiteral("图片框1"), QRect(332, 508, 24, 24),
                          QStringLiteral(":/pictures/Logo.bmp"), QStringLiteral("标志"));
    logo->setAccessibleDescription(QStringLiteral("显示标题和今天的日期"));
    wordmark = makePictureBox(this, QStringLiteral("图片框2"), QRect(362, 513, 64, 15),
                              QStringLiteral(":/pictures/Wordmark.png"), QStringLiteral("制作者"));
    wordmark->setAccessibleDescription(QStringLiteral("显示制作者的问候"));
}

// The date boxes first, as the definition has them, then the month they
// show, the modes and options that change it, printing, and the texts that
// describe the day, in the order the eye reads them.
void MainWindow::orderTabStops()
{
    const std::array<QWidget*, 21> stops{yearBox,        monthBox,    dayBox,       hourBox,          minuteBox,
                                         dateCanvas,     gregorianRadio, lunarRadio, leapMonthBox,   stemBranchOption,
                                         dayOfficerOption, mansionOption, sheetSizeList, printButton, textPanel,
                                         solarTermBox,   resultBox,   webView,      webLink,          logo,
                                         wordmark};
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops.at(i - 1), stops.at(i));
}
