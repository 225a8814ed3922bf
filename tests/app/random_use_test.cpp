// Random use of the real window: presses, typing, spinning, wheel turns and
// clicks chosen by a seeded generator, with the window's invariants checked
// after every action. A failure names the seed and lists the actions, so
// that VARNADEL_RANDOM_SEED=<seed> replays it.

#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/settings_store.h"
#include "ui/spin_edit.h"
#include "view/canvas_header.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const QString keyPath = QStringLiteral("software\\microsoft\\windows\\currentversion");
const QColor highlight(180, 180, 255);

unsigned seedOfRun()
{
    const char* chosen = std::getenv("VARNADEL_RANDOM_SEED");
    return chosen != nullptr ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : 20261213u;
}

class RandomUse {
public:
    explicit RandomUse(unsigned seed)
        : random_(seed)
    {
        QDir::setCurrent(workFolder_.path());
        state_.clock = [] { return makeDateTime(2026, 12, 12, 3, 7); };
        state_.settingsFile = settingsFolder_.filePath(QStringLiteral("varnadel.ini")).toStdString();
        // The print button writes its sheet here instead of opening a preview.
        state_.sheetPdfFile = printFolder_.filePath(QStringLiteral("sheet.pdf")).toStdString();
        window_ = std::make_unique<MainWindow>(state_);
        bindWindowEvents(state_, *window_);
        window_->show();
        onMainWindowCreated(state_);
        boxes_ = {window_->yearBox, window_->monthBox,  window_->dayBox,
                  window_->hourBox, window_->minuteBox, window_->solarTermBox};
    }

    ~RandomUse() { QDir::setCurrent(QDir::tempPath()); }

    // Runs one action and returns its description.
    std::string act()
    {
        switch (pick(9)) {
        case 0:
            return pressDateCanvas();
        case 1:
            return pressFrame();
        case 2:
            return typeIntoBox();
        case 3:
            return clickSpinButton();
        case 4:
            return turnWheel();
        case 5:
            return clickModeControl();
        case 6:
            return clickOption();
        case 7:
            return chooseSheetSize();
        default:
            return pressKeyOnMonth();
        }
    }

    // Presses the print button, which writes the sheet the list asks for.
    std::string printSheet()
    {
        QTest::mouseClick(window_->printButton, Qt::LeftButton, {}, QPoint(10, 10));
        const QFileInfo sheet(QString::fromStdString(state_.sheetPdfFile));
        // Boxes that name no month of the calendar print nothing.
        const int year = window_->yearBox->text().toInt();
        const int month = window_->monthBox->text().toInt();
        const bool printable = year >= 100 && year <= 9999 && month >= 1 && month <= 12;
        sheetMissing_ = printable && (!sheet.exists() || sheet.size() == 0);
        QFile::remove(sheet.filePath());
        return "print " + window_->sheetSizeList->currentText().toStdString();
    }

    // What is wrong with the window now, or the empty text.
    std::string brokenInvariant() const
    {
        if (sheetMissing_)
            return "the print button wrote no sheet";
        for (const auto& check : {&RandomUse::highlightIsTheSelectedDay, &RandomUse::boxesHoldDigits,
                                  &RandomUse::optionsAgreeWithStore, &RandomUse::panelTextsHaveTheirForms}) {
            const std::string broken = (this->*check)();
            if (!broken.empty())
                return broken;
        }
        return {};
    }

    std::string strayFiles() const
    {
        const QStringList work = QDir(workFolder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        const QStringList settings =
            QDir(settingsFolder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        if (!work.isEmpty() || settings.size() > 1)
            return "written outside the settings file: " + (work + settings).join(' ').toStdString();
        return {};
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::string pressDateCanvas()
    {
        const QPoint at(pick(window_->dateCanvas->width()), pick(window_->dateCanvas->height()));
        QTest::mouseClick(window_->dateCanvas, Qt::LeftButton, {}, at);
        return "press canvas " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    // Anywhere on the frame but its two title buttons, which would end or hide the run.
    std::string pressFrame()
    {
        QPoint at(pick(window_->width()), pick(window_->height()));
        if (at.y() < 40 && at.x() > window_->width() - 60)
            at.setX(at.x() - 100);
        QTest::mouseClick(window_->frameCanvas, Qt::LeftButton, {}, at);
        return "press frame " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    SpinEdit* someBox() { return boxes_.at(static_cast<std::size_t>(pick(static_cast<int>(boxes_.size())))); }

    std::string typeIntoBox()
    {
        static const Qt::Key keys[] = {Qt::Key_0,      Qt::Key_1,    Qt::Key_2, Qt::Key_5,
                                       Qt::Key_9,      Qt::Key_A,    Qt::Key_X, Qt::Key_Backspace,
                                       Qt::Key_Delete, Qt::Key_Minus};
        SpinEdit* box = someBox();
        const Qt::Key key = keys[pick(std::size(keys))];
        box->setFocus();
        QTest::keyClick(box, key);
        return "key " + std::to_string(key) + " into " + box->objectName().toStdString();
    }

    std::string clickSpinButton()
    {
        SpinEdit* box = someBox();
        const bool up = pick(2) == 0;
        QTest::mouseClick(up ? box->upButton() : box->downButton(), Qt::LeftButton);
        return std::string(up ? "spin up " : "spin down ") + box->objectName().toStdString();
    }

    // Over a box, or over the month, which it steps by months.
    std::string turnWheel()
    {
        QWidget* target = pick(7) == 0 ? static_cast<QWidget*>(window_->dateCanvas) : someBox();
        const int angle = pick(2) == 0 ? 120 : -120;
        const QPointF inside(5, 35);
        QWheelEvent wheel(inside, target->mapToGlobal(inside), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        return "wheel " + std::to_string(angle) + " on " + target->objectName().toStdString();
    }

    std::string clickModeControl()
    {
        QWidget* controls[] = {window_->gregorianRadio,   window_->lunarRadio,   window_->leapMonthBox,
                               window_->gregorianCaption, window_->lunarCaption, window_->leapMonthCaption};
        QWidget* control = controls[pick(std::size(controls))];
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        return "click " + control->objectName().toStdString();
    }

    std::string clickOption()
    {
        QWidget* controls[] = {window_->stemBranchOption,  window_->dayOfficerOption,
                               window_->mansionOption,     window_->stemBranchCaption,
                               window_->dayOfficerCaption, window_->mansionCaption};
        QWidget* control = controls[pick(std::size(controls))];
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        return "click " + control->objectName().toStdString();
    }

    std::string chooseSheetSize()
    {
        // A closed list keeps its choice: the list is opened, stepped and
        // the item taken, as with the keyboard.
        const bool down = pick(2) == 0;
        QComboBox* list = window_->sheetSizeList;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(list->view(), down ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list->view(), Qt::Key_Return);
        return down ? "sheet size down" : "sheet size up";
    }

    std::string pressKeyOnMonth()
    {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Space};
        const Qt::Key key = keys[pick(std::size(keys))];
        window_->dateCanvas->setFocus();
        QTest::keyClick(window_->dateCanvas, key);
        return "month key " + std::to_string(key);
    }

    // Exactly one cell carries the highlight, the selected day's, and the
    // panel names the selected moment.
    std::string highlightIsTheSelectedDay() const
    {
        const QImage canvas = window_->dateCanvas->snapshot(1.0);
        const DateTimeParts selected = partsOf(state_.model.selectedMoment);
        const int selectedCell = blankCellsBeforeFirst(selected.year, selected.month) + selected.day - 1;
        const PageLayout page = windowPageLayout(window_->dateCanvas->width(), window_->dateCanvas->height());
        const std::string selectedText = dateTimeText(state_.model.selectedMoment);
        for (int cell = 0; cell < 42; ++cell) {
            const QPoint quiet((cell % 7) * page.cell.width + page.cell.width - 5,
                               page.headerHeight + (cell / 7) * page.cell.height + page.cell.height - 5);
            const bool lit = QColor(canvas.pixel(quiet)) == highlight;
            if (lit != (cell == selectedCell))
                return "cell " + std::to_string(cell) + (lit ? " is" : " is not") + " highlighted, the selected moment is " +
                    selectedText;
        }
        if (window_->label1->text().toStdString() != "公元" + selectedText)
            return "the panel reads " + window_->label1->text().toStdString() + ", the selected moment is " +
                selectedText;
        return {};
    }

    std::string boxesHoldDigits() const
    {
        static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
        for (const SpinEdit* box : boxes_) {
            if (!digits.match(box->text()).hasMatch() || box->text().size() > box->maxLength())
                return box->objectName().toStdString() + " holds \"" + box->text().toStdString() + "\"";
        }
        return {};
    }

    std::string optionsAgreeWithStore() const
    {
        const SettingsStore store(QString::fromStdString(state_.settingsFile));
        const std::pair<const QCheckBox*, const char*> options[] = {{window_->stemBranchOption, "gz"},
                                                                    {window_->dayOfficerOption, "yj"},
                                                                    {window_->mansionOption, "xs"}};
        for (const auto& [box, name] : options) {
            const std::optional<int> stored = store.readInteger(keyPath, QString::fromLatin1(name));
            const bool agrees = stored ? (*stored == (box->isChecked() ? 1 : 0)) : !box->isChecked();
            if (!agrees)
                return std::string("option ") + name + " and its stored value differ";
        }
        return {};
    }

    std::string panelTextsHaveTheirForms() const
    {
        const std::pair<const QWidget*, QRegularExpression> forms[] = {
            {window_->label1,
             QRegularExpression(QStringLiteral("^(公元\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)?$"))},
            {window_->label4, QRegularExpression(QStringLiteral("^(\\S+座  星期[日一二三四五六]( \\S+ 休| 休| 班)?)?$"))},
            {window_->zodiacLabel, QRegularExpression(QStringLiteral("^.?$"))},
            {window_->leapMark, QRegularExpression(QStringLiteral("^(闰年)?$"))},
            {window_->resultBox, QRegularExpression(QStringLiteral("^((\\S\\S  ){4})?$"))},
            {window_->solarTermMoment,
             QRegularExpression(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+)?$"))},
        };
        for (const auto& [control, form] : forms) {
            const auto* label = qobject_cast<const QLabel*>(control);
            const QString text = label ? label->text() : qobject_cast<const QLineEdit*>(control)->text();
            if (!form.match(text).hasMatch())
                return control->objectName().toStdString() + " reads \"" + text.toStdString() + "\"";
        }
        return {};
    }

    std::mt19937 random_;
    QTemporaryDir workFolder_;
    QTemporaryDir settingsFolder_;
    QTemporaryDir printFolder_;
    WindowState state_;
    std::unique_ptr<MainWindow> window_;
    std::vector<SpinEdit*> boxes_;
    bool sheetMissing_ = false;
};

std::string replayNote(unsigned seed, const std::vector<std::string>& actions)
{
    std::string note = "replay with VARNADEL_RANDOM_SEED=" + std::to_string(seed) + "; actions:\n";
    for (std::size_t i = 0; i < actions.size(); ++i)
        note += std::to_string(i + 1) + ". " + actions[i] + "\n";
    return note;
}

TEST(RandomUse, TheWindowKeepsItsInvariantsThroughRandomUse)
{
    const unsigned seed = seedOfRun();
    RandomUse use(seed);
    std::vector<std::string> actions;
    // A sheet takes longer than a hundred other actions: a few are printed.
    constexpr int sheetEvery = VARNADEL_RANDOM_ACTIONS / 4;
    for (int i = 1; i <= VARNADEL_RANDOM_ACTIONS; ++i) {
        actions.push_back(i % sheetEvery == 0 ? use.printSheet() : use.act());
        const std::string broken = use.brokenInvariant();
        ASSERT_TRUE(broken.empty()) << broken << "\n" << replayNote(seed, actions);
    }
    const std::string stray = use.strayFiles();
    EXPECT_TRUE(stray.empty()) << stray << "\n" << replayNote(seed, actions);
}

} // namespace
