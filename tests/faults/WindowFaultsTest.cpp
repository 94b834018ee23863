#include "CaseName.h"
#include "DemoDrive.h"
#include "FaultProxy.h"
#include "FolderBytes.h"
#include "WindowFixture.h"
#include "app/ExportOptionsDialog.h"
#include "service/Endpoints.h"
#include "service/ServiceSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

class WindowFaultsTest : public WindowFixture
{
protected:
    /** Exports the listed folder (with its subfolders when `subfolders`) into `folder`. */
    void exportFolder(const QString& folder, bool subfolders, bool keepGoing = false)
    {
        QDir().mkpath(folder);
        ExportOptions options;
        options.folder = folder;
        options.keepGoing = keepGoing;
        window->setExportOptions(options);
        control<QCheckBox>("CheckSubfolders").setChecked(subfolders);
        control<QPushButton>("CommandFolderExport").click();
    }

    QTemporaryDir out;
};

// Through 8 % of dropped, reset, cut, stalled (beyond the request time-outs) and refused
// answers, the window's export of the large drive writes what a clean run writes, or nothing
// and one message saying why.
TEST_F(WindowFaultsTest, FolderExportWritesWhatACleanRunWritesOrNothing)
{
    DemoService large(DemoDrive::large());
    ASSERT_TRUE(large.start());
    const FaultProxy proxy(large.port(), {.share = 0.08, .seed = 3, .stall = 1500ms});
    SetServiceBase(large.baseUrl());
    logInAsDemo();
    SetServiceBase(proxy.baseUrl());
    SetServiceTimeouts({500ms, 500ms, 500ms, 500ms});
    exportFolder(out.filePath("faulty"), true);
    EXPECT_GT(proxy.count(ProxyFault::Stall), 0);
    ASSERT_EQ(desktop.messages.size(), 1);
    const RecordingDesktop::Message told = desktop.messages[0];
    const QMap<QString, QByteArray> written = FolderBytes(out.filePath("faulty"));

    // The clean run starts from an empty SHA1 store, so that it finds every SHA1 itself.
    window.reset();
    ASSERT_TRUE(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                     "/zorbel-extract")
                    .removeRecursively());
    window = std::make_unique<frmTest>();
    desktop.messages.clear();
    SetServiceBase(large.baseUrl());
    logInAsDemo();
    exportFolder(out.filePath("clean"), true);
    ASSERT_EQ(FolderBytes(out.filePath("clean")).size(), 3);
    if (written.isEmpty()) {
        EXPECT_TRUE(told.text.endsWith(QStringLiteral("本次导出没有写入任何文件。")))
            << told.text.toStdString();
    } else {
        EXPECT_EQ(told.title, QStringLiteral("导出完成"));
        EXPECT_EQ(written, FolderBytes(out.filePath("clean")));
    }
}

enum class Step
{
    Listing,
    Sha1s
};

struct KilledCase
{
    const char* name;
    Step step;
    bool keepGoing; // "跳过无法获取的文件"
};

class WindowServiceKilledTest : public WindowFaultsTest,
                                public ::testing::WithParamInterface<KilledCase>
{
};

// The service dies during a step of the folder export: one message says so (not one per file,
// not "导出完成"), nothing is written, also when failing files are skipped, and the next export
// fetches only the download pages the first did not store.
TEST_P(WindowServiceKilledTest, ShowsOneMessageWritesNothingAndTheNextRunResumes)
{
    signInAndEnter({DemoDriveIds::PhotosName});
    const bool listing = GetParam().step == Step::Listing;
    service.setFault(listing ? DemoService::Endpoint::Files : DemoService::Endpoint::DownloadPage,
                     {.delay = 30ms});
    int port = 0;
    int pagesBefore = 0;
    QTimer killer;
    QObject::connect(&killer, &QTimer::timeout, [&] {
        if (listing ? listingTargets().isEmpty() : downloadTargets().size() < 20)
            return;
        killer.stop();
        port = service.port();
        service.stop();
        pagesBefore = int(downloadTargets().size());
    });
    killer.start(5ms);
    exportFolder(out.filePath("stopped"), false, GetParam().keepGoing);

    ASSERT_NE(port, 0) << "the export ended before the service was stopped";
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_NE(desktop.messages[0].title, QStringLiteral("导出完成"));
    EXPECT_TRUE(desktop.messages[0].text.startsWith(QStringLiteral("服务器自")))
        << desktop.messages[0].text.toStdString();
    EXPECT_TRUE(
        desktop.messages[0].text.contains(QStringLiteral("下次运行会从本次停下的地方继续")));
    EXPECT_TRUE(FolderBytes(out.filePath("stopped")).isEmpty());

    service.clearFaults();
    ASSERT_TRUE(service.start(port));
    forgetTraffic();
    exportFolder(out.filePath("resumed"), false);
    EXPECT_EQ(FolderBytes(out.filePath("resumed")).size(), 3);
    // The pages answered before the stop were stored and are not asked for again. (Answers the
    // window had not read yet when the service went are lost with its connections.)
    if (!listing) {
        EXPECT_LT(downloadTargets().size(), DemoDriveIds::PhotosEntryCount);
    }
    EXPECT_GE(downloadTargets().size(), DemoDriveIds::PhotosEntryCount - pagesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Killed, WindowServiceKilledTest,
    ::testing::Values(KilledCase{"DuringListing", Step::Listing, false},
                      KilledCase{"DuringListingSkippingFailures", Step::Listing, true},
                      KilledCase{"DuringSha1s", Step::Sha1s, false},
                      KilledCase{"DuringSha1sSkippingFailures", Step::Sha1s, true}),
    CaseName());

} // namespace
