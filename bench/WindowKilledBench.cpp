#include "DemoDrive.h"
#include "FaultProxy.h"
#include "WindowBenchSupport.h"
#include "app/ExportOptionsDialog.h"
#include "service/Endpoints.h"
#include "service/ServiceSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>

// The window's folder export with subfolders ("含子目录") of a generated drive of 20,000 files,
// the demo service stopped once a fault proxy (no faults, 0 or 20 ms round trip) has passed 100
// listing requests ("listing") or 5000 download pages ("sha1s"), each run from an empty SHA1
// store. Prints the time from the stop to the window's message, the requests sent after the
// stop, the messages shown and whether any export file was written: the window's side of
// bench/service-killed.sh.

using namespace std::chrono_literals;

namespace {

constexpr int DriveFiles = 20000;

struct Traffic
{
    std::atomic<int> all{0};
    std::atomic<int> listings{0};
    std::atomic<int> pages{0};
};

void Measure(const DemoDrive& drive, bool duringListing, std::chrono::milliseconds roundTrip)
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/zorbel-extract")
        .removeRecursively();
    DemoService service(drive);
    if (!service.start()) {
        std::printf("| the demo service did not start |\n");
        return;
    }
    FaultProxy proxy(service.port(), {.share = 0, .latency = roundTrip});
    Traffic traffic;
    proxy.onRequest([&traffic](ProxyFault, const std::string& line) {
        ++traffic.all;
        if (line.find(" /files?") != std::string::npos)
            ++traffic.listings;
        if (line.find("ac=download") != std::string::npos)
            ++traffic.pages;
    });
    // Signed out, as at start: the session of the run before belongs to a stopped service.
    ResetServiceSettings();
    SetServiceBase(proxy.baseUrl());

    RecordingDesktop desktop;
    frmTest window;
    window.show();
    window.findChild<QLineEdit*>("user")->setText(DemoService::account());
    window.findChild<QLineEdit*>("pass")->setText(DemoService::password());
    window.findChild<QPushButton*>("Command11")->click();

    QTemporaryDir out;
    ExportOptions options;
    options.folder = out.path();
    window.setExportOptions(options);
    window.findChild<QCheckBox*>("CheckSubfolders")->setChecked(true);

    QElapsedTimer clock;
    qint64 killedAfter = -1;
    int requestsAtKill = 0;
    QTimer killer;
    QObject::connect(&killer, &QTimer::timeout, [&] {
        if ((duringListing ? traffic.listings : traffic.pages) < (duringListing ? 100 : 5000))
            return;
        killer.stop();
        service.stop();
        requestsAtKill = traffic.all;
        killedAfter = clock.restart();
    });
    traffic.all = traffic.listings = traffic.pages = 0;
    killer.start(5ms);
    clock.start();
    window.findChild<QPushButton*>("CommandFolderExport")->click();
    const qint64 killToMessage = clock.elapsed();

    const bool written = !QDir(out.path()).isEmpty();
    const QString said = desktop.messages.isEmpty() ? QString() : desktop.messages.constLast().text;
    if (killedAfter < 0) {
        std::printf("| %s | %lld ms | not stopped: the export ended first |\n",
                    duringListing ? "listing" : "sha1s", static_cast<long long>(roundTrip.count()));
        return;
    }
    std::printf("| %s | %lld ms | %.2f s | %.2f s | %d | %lld | %s | %s |\n",
                duringListing ? "listing" : "sha1s", static_cast<long long>(roundTrip.count()),
                killedAfter / 1000.0, killToMessage / 1000.0, traffic.all - requestsAtKill,
                static_cast<long long>(desktop.messages.size()), written ? "yes" : "no",
                qPrintable(said.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stdout);
}

} // namespace

int main()
{
    EnsureWidgetApplication();
    const DemoDrive drive = DemoDrive::generated(DriveFiles);
    std::printf("| killed while | RTT | kill after | kill to message | requests after the kill | "
                "messages | export files written | the message's first line |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const auto roundTrip : {0ms, 20ms}) {
        for (const bool duringListing : {true, false})
            Measure(drive, duringListing, roundTrip);
    }
    return 0;
}
