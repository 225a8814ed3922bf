#pragma once

#include <QString>

// Shows a notification on the desktop through its notification service
// (org.freedesktop.Notifications on the session bus), without waiting for an
// answer. Without a session bus or a service nothing is shown and nothing is
// said: a desktop without notifications is no fault.
void sendDesktopNotification(const QString& title, const QString& body);
