#include "ui/message_box.h"

#include <QMessageBox>

void showMessageBox(const QString& text, const QString& title, MessageIcon icon, QWidget* parent)
{
    const QMessageBox::Icon shown =
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon;
    QMessageBox box(shown, title, text, QMessageBox::Ok, parent);
    box.exec();
}
