/*
 * Turns a DriveEntry into the texts of a list row and reads row names back. A folder name carries
 * FolderMarker in front, and times are shown or normalised on the service's UTC+8 clock. DigitKeys
 * scans the raw response text to detect the keyed listing form, and IsVideoName matches names
 * against a fixed extension list.
 */
#include "ListingRows.h"

#include "DriveEntry.h"
#include "SizeText.h"
#include "service/qita.h"
#include "text/NumberText.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace {

/** Folder times come as Unix seconds and show as the wall clock at UTC+8. */
const QString FolderZoneHours = QStringLiteral("8");
// 28800 seconds, the same eight hours that FolderZoneHours gives as text; the two must change
// together.
constexpr int ServiceOffsetSeconds = 8 * 3600;

// "2013-1-1", "2012-7-1 9:00:00" or "2012-08-03 12:34" on the service's clock; invalid when the
// text is of no such form or names no real date.
QDateTime fileTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    // Groups 4 to 6 are optional, and an absent group captures empty text, which toInt turns into
    // 0. So "2013-1-1" becomes midnight, and "2012-08-03 12:34" gets 0 seconds.
    const auto field = [&match](int n) { return match.captured(n).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    // Numbers that fit the form but name no real time, such as "2013-2-30" or hour 25, are
    // rejected here rather than rolled over.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, ServiceOffsetSeconds);
}

} // namespace

bool IsFolderName(const QString& rowName)
{
    return rowName.startsWith(FolderMarker);
}

QStringList RowTexts(const DriveEntry& entry)
{
    // Only the name column carries the folder marker, which is what lets IsFolderName tell folders
    // from the first column alone.
    return {entry.isFolder ? FolderMarker + entry.name : entry.name,
            SizeText(entry),
            entry.pickCode,
            TimeText(entry),
            StandardFormText(entry),
            entry.id,
            QString::fromUtf8(entry.shared ? SharedText : NotSharedText)};
}

QString TimeText(const DriveEntry& entry)
{
    return entry.isFolder ? DateTimeText(UnixSecondsToDate(entry.time, FolderZoneHours))
                          : entry.time;
}

QString IsoTimeText(const DriveEntry& entry)
{
    if (!entry.isFolder) {
        const QDateTime time = fileTime(entry.time);
        return time.isValid() ? time.toString(Qt::ISODate) : entry.time;
    }
    const std::optional<double> seconds = StrictNumber(entry.time);
    // Beyond a trillion seconds lie years no date-time holds.
    if (!seconds || !(std::abs(*seconds) < 1e12))
        return {};
    // Fractional seconds round to the nearest whole second: 1344000000.6 becomes 1344000001.
    return QDateTime::fromSecsSinceEpoch(std::llround(*seconds), Qt::OffsetFromUTC,
                                         ServiceOffsetSeconds)
        .toString(Qt::ISODate);
}

QString StandardFormText(const DriveEntry& entry)
{
    if (entry.isFolder)
        return {};
    // With no size sent, the text is "##" followed by the name.
    return QLatin1Char('#') + entry.sizeAsSent.value_or(QString()) + QLatin1Char('#') + entry.name;
}

QStringList DigitKeys(const QString& responseText)
{
    // Matches a quoted key of zero or more digits, then a colon and an opening brace, anywhere in
    // the text, including inside string values. Because \d* allows no digits, an empty key matches
    // too.
    static const QRegularExpression digitKeyedObject(QStringLiteral(R"re("(\d*)":\s*\{)re"),
                                                     QRegularExpression::CaseInsensitiveOption |
                                                         QRegularExpression::MultilineOption);
    QStringList keys;
    QRegularExpressionMatchIterator matches = digitKeyedObject.globalMatch(responseText);
    while (matches.hasNext())
        keys.append(matches.next().captured(1));
    return keys;
}

bool IsVideoName(const QString& name)
{
    static const QStringList extensions{
        QStringLiteral(".wmv"), QStringLiteral(".rm"),  QStringLiteral(".mkv"),
        QStringLiteral(".flv"), QStringLiteral(".avi"), QStringLiteral(".rmvb"),
    };
    for (const QString& extension : extensions) {
        // The comparison is case-sensitive, so "clip.AVI" is not a video name.
        if (name.endsWith(extension, Qt::CaseSensitive))
            return true;
    }
    return false;
}
