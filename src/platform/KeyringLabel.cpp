/*
 * Renames Secret Service items over the session bus. One blocking SearchItems call finds the items
 * whose attributes match, then one Properties.Set call per unlocked item writes the new Label.
 * Each call waits at most CallTimeoutMs, and any failure ends the work quietly, leaving labels as
 * they were.
 */
#include "KeyringLabel.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString SecretsService = QStringLiteral("org.freedesktop.secrets");
// A keyring that does not answer in this time is left as it is.
constexpr int CallTimeoutMs = 5000;

} // namespace

void LabelKeyringItems(const QMap<QString, QString>& attributes, const QString& label)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Registers the map type so it is marshalled as a D-Bus dictionary of strings, which is the
    // form in which SearchItems takes its attributes.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusMessage search = QDBusMessage::createMethodCall(
        SecretsService, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    search << QVariant::fromValue(attributes);
    const QDBusMessage found = bus.call(search, QDBus::Block, CallTimeoutMs);
    // An error reply, a time-out or a reply with no arguments leaves every label unchanged.
    if (found.type() != QDBusMessage::ReplyMessage || found.arguments().isEmpty())
        return;
    // Locked items cannot be changed without asking the user: they keep their label.
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found.arguments().constFirst());
    for (const QDBusObjectPath& item : unlocked) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            SecretsService, item.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
        set << QStringLiteral("org.freedesktop.Secret.Item") << QStringLiteral("Label")
            << QVariant::fromValue(QDBusVariant(label));
        // The reply goes unchecked, so an item that refuses the label keeps its old one and the
        // remaining items are still tried.
        bus.call(set, QDBus::Block, CallTimeoutMs);
    }
}
