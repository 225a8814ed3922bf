#include "app/window_events.h"
#include "engine/date_time_parts.h"
#include "engine/month_page.h"
#include "panel/option_boxes.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/settings_store.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QString keyPath = QStringLiteral("software\\microsoft\\windows\\currentversion");

// The window showing March 2024 with the 15th selected, its events bound,
// keeping its settings in a file of a temporary folder.
class OptionBoxesTest : public ::testing::Test {
protected:
    OptionBoxesTest()
    {
        state.settingsFile = settingsPath().toStdString();
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        showMonth(2024, 3, 15);
    }

    QString settingsPath() const { return folder.filePath(QStringLiteral("varnadel.ini")); }
    SettingsStore settings() const { return SettingsStore(settingsPath()); }
    std::optional<int> stored(const char* name) const { return settings().readInteger(keyPath, name); }

    void showMonth(int year, int month, int day)
    {
        state.model.selectedMoment = makeDateTime(year, month, day, 9);
        paintCanvasHeader(*window->dateCanvas);
        showModel(state);
    }

    std::vector<int> highlightedCells() const { return WindowDriver(*window).cellsFilled(QColor(180, 180, 255)); }

    QImage drawn() const { return window->dateCanvas->snapshot(1.0); }
    void click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 6)); }

    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;
};

TEST_F(OptionBoxesTest, WithNothingStoredEveryOptionStartsOff)
{
    EXPECT_EQ(storedDisplayOptions(state.settingsFile), DisplayOptions{});
}

TEST_F(OptionBoxesTest, OnlyAStoredOneTicksItsBox)
{
    settings().writeInteger(keyPath, QStringLiteral("gz"), 1);
    settings().writeInteger(keyPath, QStringLiteral("yj"), 2);
    settings().writeInteger(keyPath, QStringLiteral("xs"), 0);
    EXPECT_EQ(storedDisplayOptions(state.settingsFile), (DisplayOptions{true, false, false}));
    applyEvent(state, WindowOpened{state.model.selectedMoment, storedDisplayOptions(state.settingsFile), {}});
    EXPECT_TRUE(window->stemBranchOption->isChecked());
    EXPECT_FALSE(window->dayOfficerOption->isChecked());
    EXPECT_FALSE(window->mansionOption->isChecked());
}

TEST_F(OptionBoxesTest, ClickingABoxRepaintsTheSelectedMonthAndStoresTheTick)
{
    const QImage plain = drawn();
    click(window->stemBranchOption);
    EXPECT_TRUE(window->stemBranchOption->isChecked());
    EXPECT_EQ(stored("gz"), 1);
    EXPECT_NE(drawn(), plain) << "the stem-branch names are drawn";
    EXPECT_EQ(highlightedCells(), std::vector<int>{WindowDriver::cellOf(2024, 3, 15)});

    click(window->stemBranchOption);
    EXPECT_EQ(stored("gz"), 0);
    EXPECT_EQ(drawn(), plain) << "the month looks as before the option";
    EXPECT_FALSE(stored("yj").has_value()) << "only the clicked option is stored";
}

TEST_F(OptionBoxesTest, PressingACaptionTwiceReturnsTheBoxAndStoresOneThenZero)
{
    const std::pair<PressLabel*, const char*> captions[] = {{window->stemBranchCaption, "gz"},
                                                            {window->dayOfficerCaption, "yj"},
                                                            {window->mansionCaption, "xs"}};
    for (const auto& [caption, name] : captions) {
        click(caption);
        EXPECT_EQ(stored(name), 1) << name;
        click(caption);
        EXPECT_EQ(stored(name), 0) << name;
    }
    EXPECT_FALSE(window->stemBranchOption->isChecked());
    EXPECT_FALSE(window->dayOfficerOption->isChecked());
    EXPECT_FALSE(window->mansionOption->isChecked());
}

TEST_F(OptionBoxesTest, OutsideTheAlmanacYearsTheOptionsAddNoLines)
{
    showMonth(1900, 6, 1);
    click(window->stemBranchOption);
    click(window->dayOfficerCaption);
    click(window->mansionOption);
    EXPECT_TRUE(window->mansionOption->isChecked());
    EXPECT_EQ(highlightedCells(), std::vector<int>{WindowDriver::cellOf(1900, 6, 1)});
    const MonthCell cell = monthCell(1900, 6, 1, state.model.options);
    EXPECT_FALSE(cell.officer || cell.mansion || !cell.pillar.empty()) << "no officer or mansion to draw";
}

// Settings that cannot be kept leave the options off at start and working for the run.
class UnusableSettingsTest : public OptionBoxesTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(UnusableSettingsTest, OptionsStartOffAndStillApply)
{
    const std::string kind = GetParam();
    if (kind == "a directory") {
        QDir(folder.path()).mkdir(QStringLiteral("varnadel.ini"));
    } else if (kind == "garbage") {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x00\xff[[[gz=\x01\n=\n", 13);
    } else if (kind == "under a file") {
        // No folder can be made there, whoever runs the test.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        state.settingsFile = folder.filePath(QStringLiteral("blocker/varnadel.ini")).toStdString();
    }
    EXPECT_FALSE(storedDisplayOptions(state.settingsFile).mansion);
    click(window->mansionOption);
    EXPECT_TRUE(window->mansionOption->isChecked());
    EXPECT_TRUE(monthCell(2024, 3, 1, state.model.options).mansion)
        << "the mansions are drawn";
}

// A settings file of another program's making (or one this program would
// rewrite with losses) is left byte for byte as it is, and the window says
// once, above the text panel and beside the box, that the options will not
// be kept; they still work for the run.
class ForeignSettingsTest : public OptionBoxesTest, public ::testing::WithParamInterface<QByteArray> { };

TEST_P(ForeignSettingsTest, StaysAsItIsAndTheWindowSaysSoOnce)
{
    const QByteArray bytes = GetParam();
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QToolTip::hideText();
    click(window->mansionOption);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("显示选项不会保存"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
    click(window->stemBranchOption);
    click(window->mansionOption);
    EXPECT_FALSE(QToolTip::isVisible()) << "said once";
    EXPECT_EQ(window->textPanel->toPlainText().count(QStringLiteral("显示选项不会保存")), 1)
        << window->textPanel->toPlainText().toStdString();
    EXPECT_TRUE(window->stemBranchOption->isChecked());
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignSettingsTest,
    ::testing::Values(QByteArray("\x00\xff[[[gz=\x01\n=\n", 13),
                      QByteArray("{\"software\": {\"gz\": 1, \"theme\": \"dark\"}}\n"),
                      QByteArray("remember to buy milk\nand bread\n"),
                      QByteArray("[software]\n; kept by hand\nmicrosoft\\windows\\currentversion\\gz=1\n"),
                      QByteArray("[software]\nmicrosoft\\windows\\currentversion\\gz=\xb0\xb2\n")));

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableSettingsTest,
                         ::testing::Values("a directory", "garbage", "under a file"), [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
