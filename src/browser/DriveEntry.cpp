/*
 * Turns one JSON member of a listing into a DriveEntry. The file-or-folder decision comes first,
 * because it chooses which keys hold the id and the size. DataEntries and KeyedEntries both feed
 * ReadDriveEntry and differ only in where the members come from. WholeNumber narrows the parsed
 * size to qint64 only when no fraction or range would be lost.
 */
#include "DriveEntry.h"

#include "text/JSON.h"
#include "text/NumberText.h"

#include <cmath>

namespace {

QString memberText(const JsonValue& entry, const char* key)
{
    return entry.member(QLatin1String(key)).toString();
}

bool isFolderEntry(const JsonValue& entry)
{
    const JsonValue& fid = entry.member(QStringLiteral("fid"));
    // Only a missing, null or empty-text fid makes a folder; a numeric fid, even 0, makes a file.
    return fid.kind() == JsonKind::Empty || fid.kind() == JsonKind::Null ||
           (fid.kind() == JsonKind::String && fid.toString().isEmpty());
}

/** Whether a "sh" value means shared: true, a non-zero number (also as text), or
 *  the text "true" in any case. */
bool isSharedFlag(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonKind::Boolean:
        return value.toBool();
    case JsonKind::Integer:
    case JsonKind::Double:
        return value.toDouble() != 0;
    case JsonKind::String: {
        // Trimmed first, so " TRUE " counts as shared.
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        // Text that StrictNumber does not read counts as 0: "2" is shared, while "0" and "yes" are
        // not.
        return StrictNumber(text).value_or(0) != 0;
    }
    default:
        return false;
    }
}

} // namespace

std::optional<qint64> DriveEntry::wholeSize() const
{
    return WholeNumber(size);
}

std::optional<qint64> WholeNumber(std::optional<double> number)
{
    // 2^63 is the first double beyond qint64.
    if (!number || std::floor(*number) != *number || std::fabs(*number) >= 0x1p63)
        return std::nullopt;
    // Only whole values below 2^63 in magnitude reach this cast, so it is exact: 3.0 gives 3,
    // while 2.5 and 1e19 give nothing.
    return qint64(*number);
}

DriveEntry ReadDriveEntry(const JsonValue& entry)
{
    DriveEntry read;
    read.isFolder = isFolderEntry(entry);
    read.name = memberText(entry, "n");
    // The id key follows the decision above: a folder's "cid", a file's "fid".
    read.id = memberText(entry, read.isFolder ? "cid" : "fid");
    if (!read.isFolder)
        read.pickCode = memberText(entry, "pc");
    read.time = memberText(entry, "t");
    read.shared = isSharedFlag(entry.member(QStringLiteral("sh")));
    const JsonValue& size =
        entry.member(QLatin1String(read.isFolder ? "category_file_count" : "s"));
    // A missing or null size leaves both fields empty; text such as "12.0" is kept as sent while
    // the size reads 12.
    if (size.kind() != JsonKind::Empty && size.kind() != JsonKind::Null) {
        read.sizeAsSent = size.toString();
        read.size = StrictNumber(*read.sizeAsSent);
    }
    return read;
}

QList<DriveEntry> DataEntries(const JsonValue& data)
{
    QList<DriveEntry> entries;
    if (const JsonArray* array = data.array()) {
        entries.reserve(array->Count());
        // Items are taken from position 1 up to Count.
        for (int position = 1; position <= array->Count(); ++position)
            entries.append(ReadDriveEntry(array->Item(position)));
    } else if (const JsonObject* object = data.object()) {
        const QStringList keys = object->keys();
        // An object's members come in the order its keys() returns them.
        for (const QString& key : keys)
            entries.append(ReadDriveEntry(object->Item(key)));
    }
    return entries;
}

QList<DriveEntry> KeyedEntries(const JsonValue& data, const QStringList& keys)
{
    QList<DriveEntry> entries;
    // One entry per key, even when `data` holds no member under that key.
    for (const QString& key : keys)
        entries.append(ReadDriveEntry(data.member(key)));
    return entries;
}
