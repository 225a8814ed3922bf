#include "app/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
// The service chooses how long the notification stays.
constexpr int serviceTimeout = -1;

} // namespace

void sendDesktopNotification(const QString& title, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    notify << QStringLiteral("Varnadel") << 0U << QStringLiteral("varnadel") << title << body << QStringList{}
           << QVariantMap{} << serviceTimeout;
    // An answer, or an error when no service runs, is of no use here.
    notify.setAutoStartService(true);
    bus.send(notify);
}
