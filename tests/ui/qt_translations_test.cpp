// Qt's own texts in Chinese. The suite runs under LANG=C, a locale that asks
// for English, in a process of its own: a catalogue once installed speaks
// for every widget made after it.

#include "ui/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString okButtonText()
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Ok)->text() + QLatin1Char('|') +
        buttons.button(QDialogButtonBox::Cancel)->text();
}

TEST(QtTranslationsTest, DialogButtonsSpeakChineseWhateverTheLocaleSays)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "run with LANG=C";
    EXPECT_EQ(okButtonText(), QStringLiteral("OK|Cancel"));
    ASSERT_TRUE(installChineseQtTexts(*qApp));
    EXPECT_EQ(okButtonText(), QStringLiteral("确定|取消"));

    QMessageBox message(QMessageBox::Information, QStringLiteral("信息"), QStringLiteral("失败！"),
                        QMessageBox::Ok);
    EXPECT_EQ(message.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    EXPECT_TRUE(items.join(QLatin1Char(' ')).contains(QStringLiteral("复制")))
        << items.join(' ').toStdString();
}

} // namespace
