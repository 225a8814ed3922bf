#pragma once

#include <QApplication>
#include <QWidget>

// The widget Qt docks into the X tray for an icon; nullptr while none is docked.
inline QWidget* dockedIconWidget()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0) {
            return widget;
        }
    }
    return nullptr;
}
