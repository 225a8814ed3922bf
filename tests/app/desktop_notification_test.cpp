// The notification of remembered days caught on a private session bus (a
// dbus-daemon of the test's own), where a stand-in answers as the desktop's
// notification service: one at start, one when midnight brings a new date,
// none again on the same date, and nothing said without a service.

#include "app/day_clock.h"
#include "app/remembered_days_reminder.h"
#include "app/remembered_days_watch.h"
#include "engine/date_time_parts.h"
#include "remembered/day_folder.h"
#include "ui/window_state.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// Answers Notify as a desktop's service does and keeps each call.
class NotificationCatcher : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QStringLiteral("Notify"))
            return false;
        calls.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(calls.size()))));
        return true;
    }

    std::vector<QVariantList> calls;
};

// A dbus-daemon of the test's own, its address in DBUS_SESSION_BUS_ADDRESS
// before anything in this process asks for the session bus.
class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted() && daemon_.waitForReadyRead(10'000))
            address = QString::fromUtf8(daemon_.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }

    ~PrivateSessionBus()
    {
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    QString address;

private:
    QProcess daemon_;
};

PrivateSessionBus* bus = nullptr;

struct TestClock {
    DateTime now = 0;
};

class DesktopNotificationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus->address.isEmpty()) << "dbus-daemon gave no address";
        ASSERT_TRUE(dataHome.isValid());
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        const std::filesystem::path folder = rememberedDaysFolder().value();
        ASSERT_EQ(addDay(folder, {"a", "妈妈生日", {DayCalendar::lunar, 8, 15, false, 1960}}, 0), std::nullopt);
        ASSERT_EQ(addDay(folder, {"b", "国庆", {DayCalendar::gregorian, 10, 1, false, 2000}}, 0), std::nullopt);
        state.clock = [this] { return clock.now; };
    }

    QTemporaryDir dataHome;
    WindowState state;
    TestClock clock;
};

QString summaryOf(const QVariantList& call)
{
    return call.value(3).toString();
}

QString bodyOf(const QVariantList& call)
{
    return call.value(4).toString();
}

TEST_F(DesktopNotificationTest, OneAtStartAndOneWhenMidnightBringsANewDate)
{
    QDBusConnection serviceSide = QDBusConnection::connectToBus(bus->address, QStringLiteral("service"));
    NotificationCatcher catcher;
    ASSERT_TRUE(serviceSide.registerVirtualObject(path, &catcher));
    ASSERT_TRUE(serviceSide.registerService(service));

    // 2024-09-14 23:59:59: 妈妈生日 falls on 09-17, three days on.
    clock.now = makeDateTime(2024, 9, 14, 23, 59, 59);
    QObject owner;
    new DayClock(state, owner, std::chrono::hours(1));
    new RememberedDaysWatch(state, owner, std::chrono::hours(1));
    startRememberedDaysReminder(state, owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return catcher.calls.size() == 1; }, 5000));
    EXPECT_EQ(catcher.calls[0].value(0).toString(), QStringLiteral("Varnadel"));
    EXPECT_EQ(summaryOf(catcher.calls[0]), QStringLiteral("纪念日提醒"));
    EXPECT_EQ(bodyOf(catcher.calls[0]), QStringLiteral("3天后 9月17日 妈妈生日（农历八月十五）"));

    // Past midnight (the clock's timer is set for 1.5 s from 23:59:59): 国庆
    // is now three days on too.
    clock.now = makeDateTime(2024, 9, 28, 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return catcher.calls.size() == 2; }, 5000));
    EXPECT_EQ(bodyOf(catcher.calls[1]), QStringLiteral("3天后 10月1日 国庆（公历10月1日）"));
    QTest::qWait(2000);
    EXPECT_EQ(catcher.calls.size(), 2u) << "one notification a date";
    serviceSide.unregisterService(service);
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

std::vector<std::string> messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages.push_back(message.toStdString());
}

TEST_F(DesktopNotificationTest, WithoutAServiceNothingIsSaid)
{
    clock.now = makeDateTime(2024, 9, 17, 12, 0, 0);
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    QObject owner;
    new DayClock(state, owner, std::chrono::hours(1));
    startRememberedDaysReminder(state, owner);
    QTest::qWait(500);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrivateSessionBus privateBus;
    bus = &privateBus;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
