#include "app/QtDesktop.h"

#include "ScopedEnvironment.h"

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

/** The freedesktop notification service as far as the program uses it: it keeps what it is
 *  told. */
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList received; // "summary|body" of each notification

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        received.append(summary + u'|' + body);
        return uint(received.size());
    }
};

bool sessionBusAnswers()
{
    return QDBusConnection::sessionBus().isConnected();
}

// Run with a session bus by run-notification-test.sh; the tests' own environment has none.
TEST(QtDesktopNotificationTest, ReachesTheNotificationServiceOfTheSession)
{
    if (!sessionBusAnswers())
        GTEST_SKIP() << "no session bus: run-notification-test.sh gives one";
    QDBusConnection bus = QDBusConnection::sessionBus();
    NotificationService service;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    QtDesktop().notify(QStringLiteral("导出当前目录"),
                       QStringLiteral("已导出 16 行：/tmp/demo.txt"));

    QElapsedTimer waited;
    waited.start();
    while (service.received.isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(service.received,
              QStringList{QStringLiteral("导出当前目录|已导出 16 行：/tmp/demo.txt")});
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
}

// Without a handler for web addresses (no browser, no xdg-open on the path), opening reports
// that it could not; the caller then tells the user.
TEST(QtDesktopOpenTest, WithoutAHandlerOpeningFails)
{
    const QTemporaryDir emptyPath;
    const ScopedEnvironment path("PATH", emptyPath.path().toLocal8Bit());
    const ScopedEnvironment browser("BROWSER", QByteArray());
    const ScopedEnvironment desktop("XDG_CURRENT_DESKTOP", QByteArray());
    EXPECT_FALSE(QtDesktop().shellOpen(QStringLiteral("http://127.0.0.1:1/a.avi")));
}

} // namespace

#include "QtDesktopTest.moc"
