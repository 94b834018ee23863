#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class JsonValue;

/** One entry of a folder's listing, a file or a folder, as the service sent it: read once where
 *  a listing is read, and the one thing the list's rows, a walk, the store key, the export files
 *  and the commands' output are made from. Members the service left out are empty. */
struct DriveEntry
{
    QString name;          // "n": a folder's without the list's folder marker
    bool isFolder = false; // "fid" missing, null or empty
    QString id;            // a folder's "cid", a file's "fid"
    QString pickCode;      // a file's "pc"; empty for a folder
    QString time;          // "t" as sent: a file's date text, a folder's Unix seconds
    bool shared = false;   // "sh" is true, a non-zero number or "true" in any case
    /** A file's size in bytes ("s") or a folder's file count ("category_file_count") exactly as
     *  sent, as the standard form and `ls` show it; nothing when missing or null. */
    std::optional<QString> sizeAsSent;
    /** That size read as a number, fraction or exponent too (as the list's size text reads it);
     *  nothing when it is none. */
    std::optional<double> size;

    /** The size when it is a whole number: what the filter and the store key go by. */
    std::optional<qint64> wholeSize() const;
};

/** `number` when it is a whole number that 64 bits hold; nothing otherwise. */
std::optional<qint64> WholeNumber(std::optional<double> number);

/** The entry a listing's member holds: a folder when its "fid" is missing or empty, a file
 *  otherwise. Any value is accepted; what it lacks stays empty. */
DriveEntry ReadDriveEntry(const JsonValue& entry);

/** The entries of a listing's "data" in its own order: a list's items or an object's members. */
QList<DriveEntry> DataEntries(const JsonValue& data);

/** The entries of the keyed form: the members of `data` under `keys`, in that order. */
QList<DriveEntry> KeyedEntries(const JsonValue& data, const QStringList& keys);
