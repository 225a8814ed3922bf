#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/current_date_time.h"
#include "engine/date_time_text.h"
#include "ui/main_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window with its events bound to their handlers, as the program has it.
class WindowEventsTest : public ::testing::Test {
protected:
    WindowEventsTest()
    {
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
    }

    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        return window->findChild<Control*>(name);
    }

    QString textPanel() const { return control<QPlainTextEdit>(QStringLiteral("编辑框1"))->toPlainText(); }

    WindowState state;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowEventsTest, LogoPressWritesTheTitleAndTheCurrentDateTime)
{
    window->show();
    auto* panel = control<QPlainTextEdit>(QStringLiteral("编辑框1"));
    panel->setPlainText(QStringLiteral("宜：祭祀\n忌：动土"));
    const QString before = QString::fromStdString(dateTimeText(currentDateTime()));
    QTest::mouseClick(control(QStringLiteral("图片框1")), Qt::LeftButton);
    const QString after = QString::fromStdString(dateTimeText(currentDateTime()));

    const QStringList lines = textPanel().split('\n');
    ASSERT_EQ(lines.size(), 2) << textPanel().toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("VarnadelV3.9-绿色特别版 https://varnadel.example.com"));
    // The clock may tick during the press; the text is one of the moments around it.
    EXPECT_GE(lines.at(1), before);
    EXPECT_LE(lines.at(1), after);
    EXPECT_EQ(lines.at(1).size(), QStringLiteral("2026-01-01 00:00:00").size());
}

TEST_F(WindowEventsTest, WordmarkPressWritesTheGreetingAndNothingElse)
{
    window->show();
    control<QPlainTextEdit>(QStringLiteral("编辑框1"))->setPlainText(QStringLiteral("旧的内容"));
    const QString yearBefore = control<QLineEdit>(QStringLiteral("年编辑框"))->text();
    QTest::mouseClick(control(QStringLiteral("图片框2")), Qt::LeftButton);
    EXPECT_EQ(textPanel(), QStringLiteral("欢迎访问 https://varnadel.example.com"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("年编辑框"))->text(), yearBefore);
}

} // namespace
