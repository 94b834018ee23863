/*
 * Tests the time and URL helpers behind download pages, and fetching one. WallClockSeconds counts
 * the local wall-clock time since 1970, which is Unix time plus the local UTC offset; LocalZone
 * switches the process's zone so the offset can be checked in three zones. BuildDownloadPageUrl
 * adds the current local wall-clock seconds as `_t`. FetchDownloadPage is run against the
 * signed-in demo service, which checks the request sent and the single message shown on failure.
 */
#include "export/DownloadPage.h"

#include "ExportTestSupport.h"
#include "ScopedEnvironment.h"
#include "service/Endpoints.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>

namespace {

// Switches the process's local time zone for one test.
class LocalZone
{
public:
    // tzset makes the C time functions read the new TZ at once.
    explicit LocalZone(const char* zone) : m_zone("TZ", zone) { tzset(); }

private:
    // Calls tzset again on destruction, after TZ has been restored.
    struct ReloadZone
    {
        ~ReloadZone() { tzset(); }
    };
    // Members go in reverse order: TZ is restored first, then read again.
    ReloadZone m_reload;
    ScopedEnvironment m_zone;
};

TEST(WallClockSeconds, CountsLocalWallClockTimeFrom1970)
{
    const QDateTime nextDay(QDate(1970, 1, 2), QTime(0, 0), Qt::LocalTime);
    // Local midnight on 2 January 1970 is 86400 in any zone, because the count is of local
    // wall-clock time.
    EXPECT_EQ(WallClockSeconds(nextDay), 86400);
}

TEST(WallClockSeconds, DropsFractionsOfASecond)
{
    const QDateTime moment(QDate(2013, 1, 15), QTime(9, 30, 0, 999), Qt::LocalTime);
    const QDateTime whole(QDate(2013, 1, 15), QTime(9, 30, 0), Qt::LocalTime);
    EXPECT_EQ(WallClockSeconds(moment), WallClockSeconds(whole));
    // 9:30:00 is a whole minute, so a remainder of 0 shows the 999 ms were dropped rather than
    // rounded up.
    EXPECT_EQ(WallClockSeconds(moment) % 60, 0);
}

TEST(WallClockSeconds, ExceedsUnixTimeByTheLocalOffset)
{
    const qint64 unixSeconds = 1344257890;
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
    {
        LocalZone zone("Asia/Shanghai");
        // Shanghai is UTC+8: 8 × 3600 = 28800.
        EXPECT_EQ(WallClockSeconds(moment), unixSeconds + 28800);
    }
    {
        LocalZone zone("America/New_York"); // daylight saving time in August: UTC-4
        EXPECT_EQ(WallClockSeconds(moment), unixSeconds - 4 * 3600);
    }
    {
        LocalZone zone("UTC");
        EXPECT_EQ(WallClockSeconds(moment), unixSeconds);
    }
}

TEST(LocalEpochSeconds, IsNowOnTheLocalWallClock)
{
    // Both bounds are read the same way, so `now` must fall between them.
    const qint64 before = WallClockSeconds(QDateTime::currentDateTime());
    const qint64 now = LocalEpochSeconds();
    const qint64 after = WallClockSeconds(QDateTime::currentDateTime());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(BuildDownloadPageUrl, PutsThePickCodeUnchangedBeforeTheTimeParameter)
{
    SetServiceBase(QStringLiteral("http://127.0.0.1:8123"));
    const qint64 before = LocalEpochSeconds();
    // The &, the space, the literal %20 and the non-ASCII character all reach the URL without
    // being encoded.
    const QString url = BuildDownloadPageUrl(QStringLiteral("a&b c%20中"));
    const qint64 after = LocalEpochSeconds();

    const QString prefix =
        QStringLiteral("http://127.0.0.1:8123/?ct=pickcode&ac=download&pickcode=a&b c%20中&_t=");
    ASSERT_TRUE(url.startsWith(prefix)) << url.toStdString();
    const QString seconds = url.mid(prefix.size());
    // Round-tripping through a number rejects a sign, leading zeros or anything that is not a
    // digit.
    EXPECT_EQ(seconds, QString::number(seconds.toLongLong())); // plain digits, no sign or zeros
    EXPECT_GE(seconds.toLongLong(), before);
    EXPECT_LE(seconds.toLongLong(), after);
}

class FetchDownloadPageTest : public SignedInTest
{
};

TEST_F(FetchDownloadPageTest, FetchesThePageWithTheSessionCookie)
{
    const DemoFile& file = DemoFileWithId(DemoDriveIds::UnicomFirstFile);
    const QString page = FetchDownloadPage(file.pickCode);

    EXPECT_TRUE(page.contains(file.sha1));
    EXPECT_TRUE(page.contains(file.name));
    const QList<DemoService::LoggedRequest> requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, QStringLiteral("GET"));
    EXPECT_TRUE(requests[0].target.startsWith(
        QStringLiteral("/?ct=pickcode&ac=download&pickcode=") + file.pickCode + "&_t="));
    // The cookie sent is the session one set at sign-in.
    EXPECT_TRUE(requests[0].headers.value(QStringLiteral("Cookie")).startsWith("OOFA="));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(FetchDownloadPageTest, FailedRequestGivesAnEmptyPageAfterItsMessage)
{
    // An unknown pick code gets a 404; the result is an empty string after exactly one message.
    EXPECT_EQ(FetchDownloadPage(QStringLiteral("nosuchpickcode")), QString());
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Http错误代码:404"));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("提示"));
}

} // namespace
