#include "DemoDriveIds.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString Password = QStringLiteral("zorbel-demo");
const QString PhotosFolder = "cid:" + QString(DemoDriveIds::Photos);

enum class Step
{
    Listing,
    Sha1s
};

struct StoppedCase
{
    const char* name;
    Step step;
    bool keepGoing;
};

class StoppedServiceTest : public DemoServiceFixture,
                           public ::testing::WithParamInterface<StoppedCase>
{
protected:
    void startExport(QProcess& process, const QString& name, const QStringList& more = {})
    {
        StartProgram(process,
                     QStringList{"export", PhotosFolder, "--account=demo",
                                 "--service=" + service.baseUrl(), "--out=" + out.filePath(name)} +
                         more,
                     ProgramEnvironment(Password));
    }

    QTemporaryDir out;
};

// The service dies during a step: the run stops with one message saying so, writes nothing
// (also with --keep-going), and the next run fetches only the download pages the first did not
// store.
TEST_P(StoppedServiceTest, StopsWritesNothingAndTheNextRunResumes)
{
    DemoService::Fault slow;
    slow.delay = 30ms;
    const bool listing = GetParam().step == Step::Listing;
    service.setFault(listing ? DemoService::Endpoint::Files : DemoService::Endpoint::DownloadPage,
                     slow);
    QStringList more{"--parallel=1"};
    if (GetParam().keepGoing)
        more << "--keep-going";
    QProcess process;
    startExport(process, "stopped", more);
    const auto started = [&] {
        return listing ? !listingTargets().isEmpty() : downloadTargets().size() >= 20;
    };
    for (int waited = 0; !started() && waited < 400; ++waited)
        QThread::msleep(25);
    const int port = service.port();
    service.stop();
    const int pagesBefore = int(downloadTargets().size());

    const ProgramRun stopped = EndOf(process);
    EXPECT_EQ(stopped.exitCode, 1) << stopped.err.constData();
    // One message, after the progress line: what happened, then that nothing was written.
    EXPECT_EQ(stopped.err.count("zorbel-extract: the service has not answered since "), 1)
        << stopped.err.constData();
    EXPECT_FALSE(stopped.err.contains("skipped")) << stopped.err.constData();
    EXPECT_TRUE(stopped.err.contains("the next run resumes where this one stopped"))
        << stopped.err.constData();
    EXPECT_FALSE(QFileInfo::exists(out.filePath("stopped")));

    service.clearFaults();
    service.clearRequests();
    ASSERT_TRUE(service.start(port));
    QProcess resumed;
    startExport(resumed, "resumed");
    const ProgramRun end = EndOf(resumed);
    ASSERT_EQ(end.exitCode, 0) << end.err.constData();
    // Every page answered before the stop was stored; at most the one in flight is asked again.
    const int stored = listing ? 0 : pagesBefore - 1;
    EXPECT_LE(downloadTargets().size(), DemoDriveIds::PhotosEntryCount - stored);
    EXPECT_GE(downloadTargets().size(), DemoDriveIds::PhotosEntryCount - pagesBefore);
}

INSTANTIATE_TEST_SUITE_P(Killed, StoppedServiceTest,
                         ::testing::Values(StoppedCase{"DuringListing", Step::Listing, false},
                                           StoppedCase{"DuringListingKeepGoing", Step::Listing,
                                                       true},
                                           StoppedCase{"DuringSha1s", Step::Sha1s, false},
                                           StoppedCase{"DuringSha1sKeepGoing", Step::Sha1s, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A service failing every download page is asked five times, not four times per file, and the
// run stops naming the last status, even with --keep-going.
TEST_F(StoppedServiceTest, FiveServerErrorsInARowStopTheRun)
{
    DemoService::Fault broken;
    broken.status = 500;
    service.setFault(DemoService::Endpoint::DownloadPage, broken);
    QProcess process;
    startExport(process, "broken", {"--parallel=1", "--keep-going"});
    const ProgramRun run = EndOf(process);
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    EXPECT_EQ(run.err.count("zorbel-extract: the service answered with an error 5 times in a row "
                            "(last: HTTP 500)"),
              1)
        << run.err.constData();
    EXPECT_FALSE(run.err.contains("skipped")) << run.err.constData();
    EXPECT_EQ(downloadTargets().size(), 5);
    EXPECT_FALSE(QFileInfo::exists(out.filePath("broken")));
}

} // namespace
