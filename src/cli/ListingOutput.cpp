/*
 * Formats a walked listing as TSV or as JSON. Each WalkedFile becomes a ListedEntry first: its
 * path (with "/" for folders), size as sent and as a number, size text, pick code, time, shared
 * flag and SHA1 from the cache by pick code. The entries are then written as a whole. TsvLine
 * makes every field one line and joins them by tabs, which is also how the history's TSV rows are
 * written.
 */
#include "ListingOutput.h"

#include "browser/ListingRows.h"
#include "browser/SizeText.h"
#include "text/OneLineText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace {

/** One entry as `ls` shows it. */
struct ListedEntry
{
    QString path;
    QString size;                // bytes, as the service sent them; empty for a folder
    // TSV writes `size`, the text as sent, while JSON writes this number, or null when there is
    // none.
    std::optional<double> bytes; // their value; nothing for a folder or no number
    QString sizeText;
    QString pickCode;
    QString time;
    bool shared = false;
    QString sha1;
};

ListedEntry entryOf(const WalkedFile& walked, const Sha1Cache& sha1s)
{
    const DriveEntry& listed = walked.entry;
    ListedEntry entry;
    entry.time = IsoTimeText(listed);
    entry.shared = listed.shared;
    if (listed.isFolder) {
        // A folder returns here, so its size, size text, pick code and SHA1 stay empty.
        entry.path = walked.path + u'/';
        return entry;
    }
    entry.path = walked.path;
    entry.size = listed.sizeAsSent.value_or(QString());
    entry.bytes = listed.size;
    entry.sizeText = SizeText(listed);
    entry.pickCode = listed.pickCode;
    // The SHA1 is whatever the cache holds for the file's pick code.
    entry.sha1 = sha1s.value(entry.pickCode);
    return entry;
}

QByteArray tsv(const QList<ListedEntry>& entries, bool withSha1)
{
    QStringList header{QStringLiteral("path"),      QStringLiteral("size"),
                       QStringLiteral("size_text"), QStringLiteral("pick_code"),
                       QStringLiteral("time"),      QStringLiteral("shared")};
    // The sha1 column and field are present only with `withSha1`, in the header and in every row
    // alike.
    if (withSha1)
        header.append(QStringLiteral("sha1"));
    // The JSON output keeps every name exactly.
    QString text = TsvLine(header);
    for (const ListedEntry& entry : entries) {
        QStringList fields{
            entry.path,     entry.size,
            entry.sizeText, entry.pickCode,
            entry.time,     entry.shared ? QStringLiteral("yes") : QStringLiteral("no")};
        if (withSha1)
            fields.append(entry.sha1);
        text += TsvLine(fields);
    }
    return text.toUtf8();
}

QByteArray json(const QList<ListedEntry>& entries, bool withSha1)
{
    QJsonArray array;
    for (const ListedEntry& entry : entries) {
        QJsonObject object{
            {QStringLiteral("path"), entry.path},
            {QStringLiteral("size"), entry.bytes ? QJsonValue(*entry.bytes) : QJsonValue()},
            {QStringLiteral("size_text"), entry.sizeText},
            {QStringLiteral("pick_code"), entry.pickCode},
            {QStringLiteral("time"), entry.time},
            {QStringLiteral("shared"), entry.shared},
        };
        if (withSha1)
            object.insert(QStringLiteral("sha1"), entry.sha1);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

QString TsvLine(QStringList fields)
{
    // Every field, header included, goes through OneLineText before the tabs are added.
    for (QString& field : fields)
        field = OneLineText(field);
    return fields.join(u'\t') + u'\n';
}

QByteArray FormatListing(const QList<WalkedFile>& entries, const Sha1Cache& sha1s, bool withSha1,
                         OutputFormat format)
{
    QList<ListedEntry> listed;
    // Reserving once avoids growing the list for each entry.
    listed.reserve(entries.size());
    for (const WalkedFile& walked : entries)
        listed.append(entryOf(walked, sha1s));
    return format == OutputFormat::Json ? json(listed, withSha1) : tsv(listed, withSha1);
}
