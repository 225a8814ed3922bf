#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/settings_store.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString keyPath = QStringLiteral("software\\microsoft\\windows\\currentversion");

// The window as the program starts it, at 03:07 on 12 December 2026 by its
// clock, with a settings file of its own.
class WindowCreationTest : public ::testing::Test {
protected:
    WindowCreationTest()
    {
        state.clock = [] { return makeDateTime(2026, 12, 12, 3, 7, 41); };
        state.settingsFile = settingsPath().toStdString();
    }

    QString settingsPath() const { return folder.filePath(QStringLiteral("varnadel.ini")); }

    void start()
    {
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
    }

    QString caption(const QLabel* label) const { return label->text(); }

    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowCreationTest, FillsTheBoxesWithTheClocksMomentAndPaintsItsMonth)
{
    start();
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2026"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("12"));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("12"));
    EXPECT_EQ(window->hourBox->text(), QStringLiteral("3"));
    EXPECT_EQ(window->minuteBox->text(), QStringLiteral("7"));
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2026, 12, 12, 3, 7)) << "to the minute, as the boxes";
    // December 2026 begins on a Tuesday: the 12th is the Saturday of the second row.
    const QImage canvas = window->dateCanvas->snapshot(1.0);
    EXPECT_EQ(QColor(canvas.pixel(6 * 60 + 57, 30 + 52 + 49)), QColor(180, 180, 255));
}

TEST_F(WindowCreationTest, FillsEveryTextOfThePanel)
{
    start();
    EXPECT_EQ(caption(window->label1), QStringLiteral("公元2026-12-12 03:07:00"));
    EXPECT_EQ(caption(window->label3), QStringLiteral(" 年    月    日    时"));
    EXPECT_EQ(caption(window->label4), QStringLiteral("射手座  星期六"));
    EXPECT_EQ(caption(window->zodiacLabel), QStringLiteral("马"));
    EXPECT_EQ(caption(window->leapMark), QString());
    // 2026-12-12 is day 4 of the eleventh lunar month of 2026, a 丙午 year.
    EXPECT_EQ(caption(window->label2), QStringLiteral("二○二六年 冬月 初四 寅时"));
    EXPECT_EQ(window->resultBox->text(), QStringLiteral("丙午  庚子  庚申  戊寅  "));
    EXPECT_FALSE(caption(window->solarTermMoment).isEmpty());
}

TEST_F(WindowCreationTest, WritesTheTitleTheAboutTextAndThePage)
{
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VarnadelV3.9-绿色特别版 https://varnadel.example.com"));
    const QString about = window->textPanel->toPlainText();
    EXPECT_TRUE(about.startsWith(QStringLiteral("距元旦还有20天\n\n本软件包括阳历、阴历、闰年、闰月")))
        << about.toStdString();
    EXPECT_TRUE(about.endsWith(
        QStringLiteral("。\n\n公元纪年：0100年-9999年；阴历纪年：1881年-2060年；干支纪年：1901年-2048年。")));
    EXPECT_EQ(window->webView->size(), QSize(518, 98));
    EXPECT_EQ(window->webView->source().path(), QStringLiteral("/varnadel/varnadel38.php"));
    EXPECT_EQ(window->sheetSizeList->currentText(), QStringLiteral("1个月"));
}

TEST_F(WindowCreationTest, RestoresTheStoredOptionsOnlyWhereTheyAreOne)
{
    SettingsStore settings(settingsPath());
    settings.writeInteger(keyPath, QStringLiteral("gz"), 2);
    settings.writeInteger(keyPath, QStringLiteral("yj"), 1);
    start();
    EXPECT_FALSE(window->stemBranchOption->isChecked());
    EXPECT_TRUE(window->dayOfficerOption->isChecked());
    EXPECT_FALSE(window->mansionOption->isChecked());
    const QImage withOfficers = window->dateCanvas->snapshot(1.0);
    QTest::mouseClick(window->dayOfficerOption, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(window->dateCanvas->snapshot(1.0) == withOfficers) << "the first month is painted with the officers";
}

TEST_F(WindowCreationTest, WithNoSettingsEveryOptionStartsOff)
{
    start();
    EXPECT_FALSE(window->stemBranchOption->isChecked());
    EXPECT_FALSE(window->dayOfficerOption->isChecked());
    EXPECT_FALSE(window->mansionOption->isChecked());
}

// A settings file that is not the program's own is read as no options, and
// the window says so from the start, once; a click then changes the month
// but never the file.
TEST_F(WindowCreationTest, AForeignSettingsFileIsNamedAtTheStartAndKeptAsItIs)
{
    const QByteArray json("{\"software\": {\"yj\": 1}}\n");
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    start();
    EXPECT_FALSE(window->dayOfficerOption->isChecked());
    const QString notice = QStringLiteral("显示选项不会保存（设置文件无法读取，保持原样），在本次运行中仍然有效");
    EXPECT_TRUE(window->textPanel->toPlainText().startsWith(QStringLiteral("距元旦还有20天\n\n") + notice))
        << window->textPanel->toPlainText().toStdString();
    QTest::mouseClick(window->dayOfficerOption, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(window->dayOfficerOption->isChecked());
    EXPECT_EQ(window->textPanel->toPlainText().count(notice), 1);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), json);
}

} // namespace
