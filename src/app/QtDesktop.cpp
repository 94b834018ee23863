/*
 * Implements the desktop calls with Qt: modal message boxes over the active window, the
 * application clipboard, QDesktopServices for files and web addresses, and a D-Bus notification
 * sent without waiting for an answer.
 */
#include "QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVariantMap>

namespace {

QMessageBox::Icon boxIcon(Desktop::Icon icon)
{
    switch (icon) {
    case Desktop::Icon::Information:
        return QMessageBox::Information;
    case Desktop::Icon::Warning:
        return QMessageBox::Warning;
    // None, like any value not listed, gives a box without an icon.
    case Desktop::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A one-letter scheme is a Windows drive ("C:/x.txt"), not a web address.
bool isWebAddress(const QString& target)
{
    const QUrl url(target);
    // The scheme "https" has five letters and counts as web. "C:/x.txt" gives "c", and a relative
    // path gives an empty scheme, so both are opened as local files.
    return url.isValid() && url.scheme().size() > 1;
}

} // namespace

void QtDesktop::showMessage(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtDesktop::showActionMessage(const QString& text, const QString& title,
                                  const QString& actionCaption, const std::function<void()>& action)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    const QPushButton* actionButton = box.addButton(actionCaption, QMessageBox::ActionRole);
    // Ok stays the default, so Return closes the box without running the action. The action runs
    // only after the box has closed through its own button.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == actionButton)
        action();
}

bool QtDesktop::ask(const QString& text, const QString& title)
{
    // No is the default button, so pressing Return gives false.
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void QtDesktop::setClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

bool QtDesktop::shellOpen(const QString& target)
{
    // A local target is made absolute against the current working directory before it becomes a
    // file URL.
    const QUrl url = isWebAddress(target)
                         ? QUrl(target)
                         : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

void QtDesktop::notify(const QString& summary, const QString& body)
{
    // The freedesktop notification service; without a session bus, or with nobody owning the
    // name, the call goes nowhere. It is sent without waiting for an answer.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The arguments follow the Notify method's order: application name, 0 for a new notification
    // rather than a replacement, icon name, summary, body, no actions, no hints, and -1 for the
    // server's default timeout.
    call << QApplication::applicationName() << 0U << QStringLiteral("zorbel-extract") << summary
         << body << QStringList() << QVariantMap() << -1;
    call.setAutoStartService(false);
    bus.send(call);
}
