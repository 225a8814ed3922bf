#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { None, Information };

// A modal message with an OK button only; returns when the user has
// dismissed it. Without a parent it stands alone, as it must after the
// window it concerns has been destroyed.
void showMessageBox(const QString& text, const QString& title, MessageIcon icon, QWidget* parent = nullptr);
