#include "ListingRows.h"

#include "DriveEntry.h"
#include "SizeText.h"
#include "service/qita.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

/** Folder times come as Unix seconds and show as the wall clock at UTC+8. */
const QString FolderZoneHours = QStringLiteral("8");

} // namespace

bool IsFolderName(const QString& rowName)
{
    return rowName.startsWith(FolderMarker);
}

QStringList RowTexts(const DriveEntry& entry)
{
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

QString StandardFormText(const DriveEntry& entry)
{
    if (entry.isFolder)
        return {};
    return QLatin1Char('#') + entry.sizeAsSent.value_or(QString()) + QLatin1Char('#') + entry.name;
}

QStringList DigitKeys(const QString& responseText)
{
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
        if (name.endsWith(extension, Qt::CaseSensitive))
            return true;
    }
    return false;
}
