#include "ui/message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QList<QAbstractButton*> buttons;
};

// Waits, one event-loop turn at a time, for the modal box to appear, notes
// what it shows and lets `dismiss` close it as a user would.
void whenTheBoxAppears(SeenBox& seen, std::function<void(QMessageBox&)> dismiss)
{
    QMetaObject::invokeMethod(
        qApp,
        [&seen, dismiss] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                whenTheBoxAppears(seen, dismiss);
                return;
            }
            seen = {box->text(), box->windowTitle(), box->icon(), box->buttons()};
            dismiss(*box);
        },
        Qt::QueuedConnection);
}

void clickOk(QMessageBox& box)
{
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
}

TEST(MessageBoxTest, ShowsTextTitleAndInformationIconWithOkOnly)
{
    SeenBox seen;
    whenTheBoxAppears(seen, clickOk);
    showMessageBox(QStringLiteral("窗口宽度>160,窗口高度>40。"), QStringLiteral("提示信息"),
                   MessageIcon::Information);

    EXPECT_EQ(seen.text, QStringLiteral("窗口宽度>160,窗口高度>40。"));
    EXPECT_EQ(seen.title, QStringLiteral("提示信息"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is gone when the call returns";
}

TEST(MessageBoxTest, ShowsNoIconWhenNoneIsAsked)
{
    SeenBox seen;
    whenTheBoxAppears(seen, clickOk);
    showMessageBox(QStringLiteral("失败！"), QStringLiteral("信息"), MessageIcon::None);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.text, QStringLiteral("失败！"));
}

TEST(MessageBoxTest, EscapeDismissesItToo)
{
    SeenBox seen;
    whenTheBoxAppears(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    showMessageBox(QStringLiteral("失败！"), QStringLiteral("信息"), MessageIcon::None);
    EXPECT_EQ(seen.title, QStringLiteral("信息"));
}

} // namespace
