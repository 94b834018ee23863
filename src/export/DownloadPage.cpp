/*
 * Builds a pick code's download-page address on the main site, stamped with the local wall-clock
 * time, and either makes it into a request or fetches it at once.
 */
#include "DownloadPage.h"

#include "service/Endpoints.h"
#include "service/zuancun.h"

// Reads the local date and time as if they were UTC: at UTC+8, 08:00 local counts 28800 seconds
// more than the true epoch time.
qint64 WallClockSeconds(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    const QDateTime wallClock(local.date(), local.time(), Qt::UTC);
    return wallClock.toSecsSinceEpoch();
}

qint64 LocalEpochSeconds()
{
    return WallClockSeconds(QDateTime::currentDateTime());
}

QString BuildDownloadPageUrl(const QString& pickCode)
{
    return MainSiteRoot() + QStringLiteral("?ct=pickcode&ac=download&pickcode=") + pickCode +
           QStringLiteral("&_t=") + QString::number(LocalEpochSeconds());
}

HttpRequest DownloadPageRequest(const QString& pickCode)
{
    return SiteHttpRequest(QStringLiteral("GET"), BuildDownloadPageUrl(pickCode), QString());
}

QString FetchDownloadPage(const QString& pickCode)
{
    return SiteRequest(QStringLiteral("GET"), BuildDownloadPageUrl(pickCode), QString());
}
