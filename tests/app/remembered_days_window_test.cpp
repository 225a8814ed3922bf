// Remembered days through the window, as a user keeps them: a right-click on
// a day, the menu, the dialog, the confirmation; the file the window wrote,
// read back with the store; the mark on the cell, its spoken name and the
// panel's line; a change by another program after the refresh; and a write
// that fails.

#include "app/remembered_days_watch.h"
#include "panel/window_show.h"
#include "remembered/day_folder.h"
#include "ui/remembered_day_dialog.h"
#include "ui/remembered_days_dialog.h"
#include "view/accessibility_factory.h"
#include "full_file_system.h"
#include "started_window.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>

namespace {

namespace fs = std::filesystem;

// A folder made read-only for a test by a read-only bind mount over itself
// (modes alone do not stop root), writable again with the object gone.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder)
        : folder_(folder)
        , mounted_(::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0)
    {
        readOnly_ = mounted_ &&
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }

    bool readOnly() const { return readOnly_; }

private:
    fs::path folder_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

std::string fileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
using namespace std::chrono_literals;

// Installed before the window is made, as the program does: Qt keeps the
// interface it first made for a widget.
struct AccessibleInterfaces {
    AccessibleInterfaces() { installAccessibleInterfaces(); }
};

// The started window with the user's data folder in a folder of the test's
// own, its remembered days watched as the program watches them.
class RememberedDaysWindowTest : public ::testing::Test, private AccessibleInterfaces, protected StartedWindow {
protected:
    RememberedDaysWindowTest()
    {
        oldDataHome_ = qgetenv("XDG_DATA_HOME");
        hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        // Only the folder's watch can refresh within a test; the fallback
        // check waits an hour.
        new RememberedDaysWatch(state, *window, 1h);
    }

    ~RememberedDaysWindowTest() override
    {
        if (hadDataHome_)
            qputenv("XDG_DATA_HOME", oldDataHome_);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    WindowDriver user() const { return WindowDriver(*window); }

    fs::path daysFolder() const { return fs::path(dataHome.path().toStdString()) / "varnadel" / "days"; }

    std::vector<StoredDay> storedDays() const { return readDayFolder(daysFolder()).days; }

    void showMonth(int year, int month)
    {
        state.model.selectedMoment = makeDateTime(year, month, 1, 10, 30);
        showModel(state);
    }

    void rightClickDay(int year, int month, int day) const { user().pressDay(year, month, day, Qt::RightButton); }

    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    static QStringList entriesOf(const QMenu& menu)
    {
        QStringList entries;
        for (const QAction* action : menu.actions())
            entries << action->text();
        return entries;
    }

    // Clicks the open menu's entry `text`, and in its submenu the entry `inner`.
    static void choose(const QString& text, const QString& inner = {})
    {
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << "no menu is open";
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            entry = action->text() == text ? action : entry;
        ASSERT_NE(entry, nullptr) << text.toStdString() << " is not in the menu";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        if (!inner.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return openMenu() != menu && openMenu() != nullptr; }));
            choose(inner);
        }
    }

    // The open dialog; a closed one waits to be deleted.
    RememberedDayDialog* dialog() const
    {
        for (RememberedDayDialog* open : window->findChildren<RememberedDayDialog*>()) {
            if (open->isVisible())
                return open;
        }
        return nullptr;
    }

    void clickDialogButton(QDialogButtonBox::StandardButton which) const
    {
        QTest::mouseClick(dialog()->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    // Replaces the name as a user does: select all, then the input method
    // commits the Chinese text typed.
    void typeName(const QString& name) const
    {
        QTest::keyClick(dialog()->nameBox, Qt::Key_A, Qt::ControlModifier);
        QInputMethodEvent typed;
        typed.setCommitString(name);
        QApplication::sendEvent(dialog()->nameBox, &typed);
    }

    // The cell's name as a screen reader reads it.
    QString spokenCell(int year, int month, int day) const
    {
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(window->dateCanvas);
        const int cell = WindowDriver::cellOf(year, month, day);
        QAccessibleTableInterface* table = canvas != nullptr ? canvas->tableInterface() : nullptr;
        QAccessibleInterface* named = table != nullptr ? table->cellAt(cell / 7, cell % 7) : nullptr;
        return named != nullptr ? named->text(QAccessible::Name) : QString();
    }

    // The corner the mark takes is red.
    bool cellMarked(int year, int month, int day) const
    {
        const QPoint corner = user().cellCorner(WindowDriver::cellOf(year, month, day)) + QPoint(2, 2);
        return QColor(user().drawn().pixel(corner)) == QColor(255, 0, 0);
    }

    void addThroughTheMenu(int year, int month, int day, const QString& name)
    {
        rightClickDay(year, month, day);
        choose(QStringLiteral("记住这一天…"));
        ASSERT_NE(dialog(), nullptr);
        typeName(name);
        clickDialogButton(QDialogButtonBox::Ok);
    }

    QTemporaryDir dataHome;

private:
    QByteArray oldDataHome_;
    bool hadDataHome_ = false;
};

// A lunar birthday kept, renamed and removed through the menu: the file holds
// what the dialog said, a rewrite keeps what the program does not know, and
// the cell, its spoken name and the panel follow every step.
TEST_F(RememberedDaysWindowTest, ADayIsKeptChangedAndRemovedThroughTheMenu)
{
    showMonth(2024, 9);
    addThroughTheMenu(2024, 9, 17, QStringLiteral("妈妈生日"));
    EXPECT_EQ(dialog(), nullptr) << "the dialog stays open after a save";
    std::vector<StoredDay> days = storedDays();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day.name, "妈妈生日");
    EXPECT_EQ(days[0].day.rule, (DayRule{DayCalendar::lunar, 8, 15, false, 2024}));
    EXPECT_TRUE(cellMarked(2024, 9, 17));
    EXPECT_FALSE(cellMarked(2024, 9, 18));
    EXPECT_TRUE(spokenCell(2024, 9, 17).contains(QStringLiteral("纪念日：妈妈生日"))) << spokenCell(2024, 9, 17).toStdString();
    EXPECT_EQ(window->label4->text(), QStringLiteral("处女座  星期二 妈妈生日"));

    // Another program's property in the file stays through the change.
    const fs::path file = days[0].file;
    std::string text = fileText(file);
    const std::size_t end = text.find("END:VEVENT");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, "X-OTHER-PROGRAM:kept\r\n");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    showMonth(2025, 10);
    rightClickDay(2025, 10, 6); // 农历八月十五 of 2025
    choose(QStringLiteral("修改…"));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->nameBox->text(), QStringLiteral("妈妈生日"));
    EXPECT_TRUE(dialog()->lunarChoice->isChecked());
    EXPECT_EQ(dialog()->rule(), (DayRule{DayCalendar::lunar, 8, 15, false, 2024}));
    typeName(QStringLiteral("妈妈六十大寿"));
    clickDialogButton(QDialogButtonBox::Ok);
    days = storedDays();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].file, file);
    EXPECT_EQ(days[0].day.name, "妈妈六十大寿");
    EXPECT_NE(fileText(file).find("X-OTHER-PROGRAM:kept"), std::string::npos);
    EXPECT_EQ(window->label4->text(), QStringLiteral("天秤座  星期一 妈妈六十…"));

    rightClickDay(2025, 10, 6);
    choose(QStringLiteral("删除"));
    auto* confirmation = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->text().contains(QStringLiteral("妈妈六十大寿"))) << confirmation->text().toStdString();
    QTest::mouseClick(confirmation->button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_TRUE(storedDays().empty());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(cellMarked(2025, 10, 6));
    EXPECT_FALSE(spokenCell(2025, 10, 6).contains(QStringLiteral("纪念日")));
    EXPECT_EQ(window->label4->text(), QStringLiteral("天秤座  星期一 中秋节 休"));
}

struct DialogCase {
    const char* name;
    int year, month, day; // the day right-clicked
    bool chooseGregorian;
    int monthTyped; // 0: the month as the dialog opens
    bool leapEnabled;
    DayRule saved;
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

class RememberedDayDialogTest : public RememberedDaysWindowTest,
                                public ::testing::WithParamInterface<DialogCase> { };

// The dialog opens on the pressed day as each calendar names it, and the
// leap month can be ticked only on the month whose leap month the day lies in.
TEST_P(RememberedDayDialogTest, StartsFromThePressedDay)
{
    const DialogCase& c = GetParam();
    showMonth(c.year, c.month);
    rightClickDay(c.year, c.month, c.day);
    choose(QStringLiteral("记住这一天…"));
    ASSERT_NE(dialog(), nullptr);
    if (c.chooseGregorian)
        QTest::mouseClick(dialog()->gregorianChoice, Qt::LeftButton, {}, QPoint(5, 5));
    if (c.monthTyped != 0) {
        dialog()->monthBox->selectAll();
        QTest::keyClicks(dialog()->monthBox, QString::number(c.monthTyped));
    }
    EXPECT_EQ(dialog()->leapMonthBox->isEnabled(), c.leapEnabled);
    typeName(QStringLiteral("纪念"));
    clickDialogButton(QDialogButtonBox::Ok);
    const std::vector<StoredDay> days = storedDays();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day.rule, c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Days, RememberedDayDialogTest,
    ::testing::Values(
        DialogCase{"LunarNewYear", 2024, 2, 10, false, 0, false, {DayCalendar::lunar, 1, 1, false, 2024}},
        DialogCase{"GregorianLeapDay", 2024, 2, 29, true, 0, false, {DayCalendar::gregorian, 2, 29, false, 2024}},
        DialogCase{"LeapMonthDay", 2023, 3, 22, false, 0, true, {DayCalendar::lunar, 2, 1, true, 2023}},
        DialogCase{"LeapMonthDayMovedToAnotherMonth", 2023, 3, 22, false, 3, false,
                   {DayCalendar::lunar, 3, 1, false, 2023}},
        DialogCase{"LunarDayOfTheYearBefore", 2024, 2, 9, false, 0, false, {DayCalendar::lunar, 12, 30, false, 2023}}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// A name with a control character, pasted in, is refused in the dialog: the
// input stays and nothing is written.
TEST_F(RememberedDaysWindowTest, AControlCharacterInTheNameIsRefusedInTheDialog)
{
    rightClickDay(2024, 2, 14);
    choose(QStringLiteral("记住这一天…"));
    ASSERT_NE(dialog(), nullptr);
    QApplication::clipboard()->setText(QStringLiteral("情人节\t晚餐"));
    dialog()->nameBox->setFocus();
    QTest::keyClick(dialog()->nameBox, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(dialog()->nameBox->text(), QStringLiteral("情人节\t晚餐")) << "the paste did not reach the box";
    clickDialogButton(QDialogButtonBox::Ok);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->problemLabel->text().contains(QStringLiteral("控制字符")));
    EXPECT_EQ(dialog()->nameBox->text(), QStringLiteral("情人节\t晚餐"));
    EXPECT_FALSE(fs::exists(daysFolder()));
}

// A write the system refuses is named once in the dialog, which keeps the
// input; once the cause is gone, the same OK saves it.
TEST_F(RememberedDaysWindowTest, AFailedWriteIsNamedAndTheInputStaysForAnotherTry)
{
    struct Fault {
        const char* name;
        std::function<bool()> make; // false: the fault cannot be made here
        std::function<void()> mend;
        const char* cause;
    };
    const fs::path data(dataHome.path().toStdString());
    std::unique_ptr<FullFileSystem> full;
    const Fault faults[] = {
        {"a file where the folder should be",
         [&] { return static_cast<bool>(std::ofstream(data / "varnadel") << "x"); },
         [&] { fs::remove(data / "varnadel"); }, "Not a directory"},
        {"a full disk",
         [&] {
             full = std::make_unique<FullFileSystem>(QFile::encodeName(dataHome.path()));
             return full->mounted() && full->fill();
         },
         [&] { fs::remove(data / "filler"); }, "No space left on device"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        if (!fault.make()) {
            ADD_FAILURE() << "could not make " << fault.name << " (the test needs root for a mount)";
            continue;
        }
        rightClickDay(2024, 2, 14);
        choose(QStringLiteral("记住这一天…"));
        ASSERT_NE(dialog(), nullptr);
        typeName(QStringLiteral("情人节"));
        clickDialogButton(QDialogButtonBox::Ok);
        ASSERT_NE(dialog(), nullptr) << "the dialog closed on a failed write";
        const QString problem = dialog()->problemLabel->text();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("未能保存："))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(fault.cause))) << problem.toStdString();
        EXPECT_EQ(dialog()->nameBox->text(), QStringLiteral("情人节"));
        EXPECT_EQ(window->findChildren<QMessageBox*>().size(), 0) << "a second message";
        fault.mend();
        clickDialogButton(QDialogButtonBox::Ok);
        EXPECT_EQ(dialog(), nullptr);
        ASSERT_EQ(storedDays().size(), 1u);
        EXPECT_EQ(storedDays()[0].day.name, "情人节");
        fs::remove(storedDays()[0].file);
        full.reset();
    }
}

// In a read-only folder a change is refused in the dialog and a removal in
// one message, each naming the cause; the day's file stays as it was.
TEST_F(RememberedDaysWindowTest, AReadOnlyFolderKeepsTheDayThroughAChangeAndARemoval)
{
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "妈妈生日", {DayCalendar::lunar, 8, 15, false, 1960}},
                        std::time(nullptr)));
    const fs::path file = storedDays().at(0).file;
    const std::string before = fileText(file);
    const ReadOnlyFolder readOnly(daysFolder());
    ASSERT_TRUE(readOnly.readOnly()) << "could not mount the folder read-only (the test needs root)";
    showMonth(2024, 9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellMarked(2024, 9, 17); }, 5000));

    rightClickDay(2024, 9, 17);
    choose(QStringLiteral("修改…"));
    ASSERT_NE(dialog(), nullptr);
    typeName(QStringLiteral("妈妈六十大寿"));
    clickDialogButton(QDialogButtonBox::Ok);
    ASSERT_NE(dialog(), nullptr) << "the dialog closed on a failed write";
    const QString path = QString::fromStdString(file.string());
    EXPECT_EQ(dialog()->problemLabel->text(),
              QStringLiteral("未能保存：文件“%1”无法写入：Read-only file system").arg(path));
    EXPECT_EQ(dialog()->nameBox->text(), QStringLiteral("妈妈六十大寿"));
    clickDialogButton(QDialogButtonBox::Cancel);
    EXPECT_EQ(fileText(file), before);

    rightClickDay(2024, 9, 17);
    choose(QStringLiteral("删除"));
    auto* confirmation = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(confirmation, nullptr);
    QTest::mouseClick(confirmation->button(QMessageBox::Yes), Qt::LeftButton);
    auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(message, nullptr) << "the failed removal was not reported";
    EXPECT_EQ(message->text(), QStringLiteral("未能删除“妈妈生日”：文件“%1”无法删除：Read-only file system").arg(path));
    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "more than one message";
    EXPECT_EQ(fileText(file), before);
    EXPECT_TRUE(cellMarked(2024, 9, 17));
}

// Days another program adds to the folder show without a word from the user,
// each day named on its cell, several on one day in the menu by name.
TEST_F(RememberedDaysWindowTest, DaysAddedByAnotherProgramShowAfterTheRefresh)
{
    showMonth(2024, 9);
    const std::time_t stamp = std::time(nullptr);
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "团圆", {DayCalendar::lunar, 8, 15, false, 2000}}, stamp));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellMarked(2024, 9, 17); }, 5000)) << "the window did not refresh";
    EXPECT_EQ(window->label4->text(), QStringLiteral("处女座  星期日"));
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "外婆", {DayCalendar::gregorian, 9, 17, false, 1950}}, stamp));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spokenCell(2024, 9, 17).contains(QStringLiteral("外婆")); }, 5000));

    user().pressDay(2024, 9, 17);
    // The folder's order, which its files' names (random UIDs) decide.
    const QString line = window->label4->text();
    EXPECT_TRUE(line == QStringLiteral("处女座  星期二 团圆、外婆") || line == QStringLiteral("处女座  星期二 外婆、团圆"))
        << line.toStdString();
    EXPECT_TRUE(window->label4->toolTip().contains(QStringLiteral("团圆")) &&
                window->label4->toolTip().contains(QStringLiteral("外婆")))
        << window->label4->toolTip().toStdString();
    rightClickDay(2024, 9, 17);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(*menu), (QStringList{QStringLiteral("记住这一天…"), QStringLiteral("择日…"),
                                             QStringLiteral("所有纪念日…"), QStringLiteral("修改"),
                                             QStringLiteral("删除")}));
    choose(QStringLiteral("删除"), QStringLiteral("外婆"));
    auto* confirmation = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->text().contains(QStringLiteral("外婆")));
    QTest::mouseClick(confirmation->button(QMessageBox::Yes), Qt::LeftButton);
    ASSERT_EQ(storedDays().size(), 1u);
    EXPECT_EQ(storedDays()[0].day.name, "团圆");

    // A file another program rewrites in place shows as well.
    const fs::path kept = storedDays()[0].file;
    std::string text = fileText(kept);
    const std::size_t name = text.find("SUMMARY:团圆");
    ASSERT_NE(name, std::string::npos);
    text.replace(name, std::string("SUMMARY:团圆").size(), "SUMMARY:赏月");
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << text;
    EXPECT_TRUE(QTest::qWaitFor([&] { return spokenCell(2024, 9, 17).contains(QStringLiteral("赏月")); }, 5000))
        << "a file rewritten in place did not show";

    // Today's frame, drawn over its cell, leaves the mark whole.
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "新年聚会", {DayCalendar::lunar, 1, 1, false, 2000}}, stamp));
    showMonth(2024, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spokenCell(2024, 2, 10).contains(QStringLiteral("新年聚会")); }, 5000));
    EXPECT_TRUE(cellMarked(2024, 2, 10));
}

// A days folder that another program turned into a file is said in the
// text panel while it lasts; once it is a folder again, its days show and
// the notice goes.
TEST_F(RememberedDaysWindowTest, AFolderThatCannotBeReadIsSaidUntilItCanBe)
{
    showMonth(2024, 9);
    const auto panel = [&] { return window->textPanel->toPlainText(); };
    const QString notice = QStringLiteral("纪念日文件夹 %1 不是文件夹，纪念日暂未显示")
                               .arg(QString::fromStdString(daysFolder().string()));
    fs::create_directories(daysFolder().parent_path());
    std::ofstream(daysFolder()) << "x";
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().contains(notice); }, 5000)) << panel().toStdString();

    fs::remove(daysFolder());
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "团圆", {DayCalendar::lunar, 8, 15, false, 2000}}, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellMarked(2024, 9, 17); }, 5000)) << "the window did not refresh";
    EXPECT_FALSE(panel().contains(QStringLiteral("纪念日文件夹"))) << panel().toStdString();
}

// 所有纪念日… lists every day, the soonest first, and follows a removal made
// from it at once.
TEST_F(RememberedDaysWindowTest, TheListOfAllDaysShowsTheNextDatesAndFollowsAChange)
{
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "外婆", {DayCalendar::gregorian, 9, 17, false, 1950}}, 0));
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "团圆", {DayCalendar::lunar, 1, 1, false, 2000}}, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.model.rememberedDays.size() == 2; }, 5000));
    rightClickDay(2024, 2, 14);
    choose(QStringLiteral("所有纪念日…"));
    auto* list = dynamic_cast<RememberedDaysDialog*>(window->findChild<QDialog*>(QStringLiteral("纪念日对话框")));
    ASSERT_NE(list, nullptr);
    const auto rowsShown = [&] {
        QList<QStringList> rows;
        for (int at = 0; at < list->dayList->topLevelItemCount(); ++at) {
            const QTreeWidgetItem* item = list->dayList->topLevelItem(at);
            rows.append({item->text(0), item->text(1), item->text(2), item->text(3)});
        }
        return rows;
    };
    // Today is 2024-02-10, the first day of the lunar year.
    EXPECT_EQ(rowsShown(), (QList<QStringList>{
                               {QStringLiteral("团圆"), QStringLiteral("农历正月初一（2000年起）"),
                                QStringLiteral("2024-02-10"), QStringLiteral("今天")},
                               {QStringLiteral("外婆"), QStringLiteral("公历9月17日（1950年起）"),
                                QStringLiteral("2024-09-17"), QStringLiteral("220天")},
                           }));

    list->dayList->setCurrentItem(list->dayList->topLevelItem(1));
    QTest::mouseClick(list->removeButton, Qt::LeftButton);
    auto* confirmation = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->text().contains(QStringLiteral("外婆")));
    QTest::mouseClick(confirmation->button(QMessageBox::Yes), Qt::LeftButton);
    ASSERT_EQ(rowsShown().size(), 1);
    EXPECT_EQ(rowsShown()[0][0], QStringLiteral("团圆"));

    // Asked again, the open list comes forward; no second one opens.
    rightClickDay(2024, 2, 14);
    choose(QStringLiteral("所有纪念日…"));
    EXPECT_EQ(window->findChildren<QDialog*>(QStringLiteral("纪念日对话框")).size(), 1);
}

// The pointer resting on a day names its remembered days in a tip; on a day
// without any, no tip shows.
TEST_F(RememberedDaysWindowTest, RestingOnADayShowsItsRememberedDaysAsATip)
{
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "团圆", {DayCalendar::lunar, 1, 1, false, 2000}}, 0));
    ASSERT_FALSE(addDay(daysFolder(), {newDayUid(), "守岁", {DayCalendar::gregorian, 2, 10, false, 2000}}, 0));
    showMonth(2024, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellMarked(2024, 2, 10); }, 5000));
    const auto restOn = [&](int day) {
        const QPoint point = user().centreOf(WindowDriver::cellOf(2024, 2, day));
        QHelpEvent rest(QEvent::ToolTip, point, window->dateCanvas->mapToGlobal(point));
        QApplication::sendEvent(window->dateCanvas, &rest);
    };
    restOn(10);
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip == QStringLiteral("团圆\n守岁") || tip == QStringLiteral("守岁\n团圆")) << tip.toStdString();
    restOn(11);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << QToolTip::text().toStdString();
}

// The keys that open a context menu open the selected day's menu; a
// right-click on a blank cell opens nothing and selects nothing.
TEST_F(RememberedDaysWindowTest, TheMenuKeysOpenTheSelectedDaysMenuAndABlankCellNone)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                              {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        user().pressDay(2024, 2, 14);
        QTest::keyClick(window->dateCanvas, key, modifiers);
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr) << QKeySequence(key | modifiers).toString().toStdString();
        EXPECT_EQ(entriesOf(*menu),
                  (QStringList{QStringLiteral("记住这一天…"), QStringLiteral("择日…"), QStringLiteral("所有纪念日…")}));
        const QRect cell(window->dateCanvas->mapToGlobal(user().cellCorner(WindowDriver::cellOf(2024, 2, 14))),
                         QSize(user().layout().cell.width, user().layout().cell.height));
        EXPECT_TRUE(cell.contains(menu->pos())) << "the menu opens away from the day";
        menu->close();
    }
    const DateTime before = state.model.selectedMoment;
    QTest::mouseClick(window->dateCanvas, Qt::RightButton, {}, user().centreOf(0)); // before 2024-02-01
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(state.model.selectedMoment, before);
}

} // namespace
