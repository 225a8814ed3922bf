#pragma once

#include <QWidget>

#include <array>

struct WindowState;
class PictureBox;
class PressLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTextBrowser;
class RetainedCanvas;
class ShapeBox;
class SpinEdit;

// The program's one window with every control of its definition, each named
// (objectName) as the definition names it. The window has no system frame:
// the skinned frame paints its title bar on the frame canvas. It knows no
// handler; the program binds the controls' events where it assembles the
// window, and the handlers reach everything through the state.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultLeft = 50;
    static constexpr int defaultTop = 50;
    static constexpr int defaultWidth = 650;
    static constexpr int defaultHeight = 545;

    // Records itself as the state's main window for as long as it exists.
    explicit MainWindow(WindowState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowState& state() const { return state_; }

    // Frame and title bar.
    RetainedCanvas* frameCanvas = nullptr; // 画板1

    // Information box.
    ShapeBox* infoFrame = nullptr; // 外形框4
    QLabel* label1 = nullptr; // 标签1
    QLabel* label2 = nullptr; // 标签2
    QLabel* label4 = nullptr; // 标签4
    QLabel* label3 = nullptr; // 标签3
    QLineEdit* resultBox = nullptr; // 结果编辑框

    // Web panel.
    ShapeBox* webBackdrop = nullptr; // 外形框7
    ShapeBox* webFrame = nullptr; // 外形框5
    QTextBrowser* webView = nullptr; // 超文本浏览框1

    // Month page.
    std::array<QLabel*, 7> weekdayCaptions{}; // 星期日 .. 星期六
    RetainedCanvas* dateCanvas = nullptr; // 日期画板

    // Entry panel.
    ShapeBox* entryFrame = nullptr; // 外形框2
    QRadioButton* gregorianRadio = nullptr; // 阳历选框
    PressLabel* gregorianCaption = nullptr; // 年1
    QRadioButton* lunarRadio = nullptr; // 阴框
    PressLabel* lunarCaption = nullptr; // 年2
    QCheckBox* leapMonthBox = nullptr; // 闰月选择框
    PressLabel* leapMonthCaption = nullptr; // 年3
    QCheckBox* stemBranchOption = nullptr; // 干支选框
    PressLabel* stemBranchCaption = nullptr; // 年4
    QCheckBox* dayOfficerOption = nullptr; // 月建选筐
    PressLabel* dayOfficerCaption = nullptr; // 年6
    QCheckBox* mansionOption = nullptr; // 星宿选筐
    PressLabel* mansionCaption = nullptr; // 年7
    QLabel* zodiacLabel = nullptr; // 属相签
    QLabel* leapMark = nullptr; // 闰
    SpinEdit* yearBox = nullptr; // 年编辑框
    SpinEdit* monthBox = nullptr; // 月编辑框
    SpinEdit* dayBox = nullptr; // 日编辑框
    SpinEdit* hourBox = nullptr; // 时编辑框
    SpinEdit* minuteBox = nullptr; // 分编辑框
    QComboBox* sheetSizeList = nullptr; // 月组合框
    PictureBox* printButton = nullptr; // 月历制作框
    PictureBox* saveButton = nullptr; // 保存月历框
    QWidget* sheetGrid = nullptr; // 表格1
    QWidget* sheetData = nullptr; // 数据源1
    QWidget* sheetStorage = nullptr; // 通用提供者1

    // Text panel.
    ShapeBox* textFrame = nullptr; // 外形框3
    QPlainTextEdit* textPanel = nullptr; // 编辑框1

    // Bottom strip.
    QLabel* webLink = nullptr; // 超级链接框1
    ShapeBox* solarTermFrame = nullptr; // 外形框1
    SpinEdit* solarTermBox = nullptr; // 节气编辑框
    QLabel* solarTermMoment = nullptr; // 节气时间标签
    ShapeBox* logoFrame = nullptr; // 外形框6
    PictureBox* logo = nullptr; // 图片框1
    PictureBox* wordmark = nullptr; // 图片框2

private:
    void buildTitleArea();
    void buildInfoArea();
    void buildWebArea();
    void buildMonthArea();
    void buildEntryOptions();
    void buildEntryBoxes();
    void buildSheetControls();
    void buildTextArea();
    void buildBottomStrip();
    void orderTabStops();

    WindowState& state_;
};
