/*
 * Runs the extract program as a child process against the fixture's demo service and checks how
 * its on-disk SHA1 store behaves across runs: reuse by a later run, --refresh, two runs at once, a
 * run killed midway, a damaged store file, and pages that keep failing with and without
 * --keep-going. The fixture builds each command line and environment; startExport launches a
 * process without waiting, and runExport also waits and returns its ProgramRun. downloadPagesSince
 * turns the service's growing log of download-page requests into per-run counts through a counter
 * the test keeps. Outputs are compared byte for byte with filesOf, and storeQuery reads the
 * store's SQLite file directly.
 */
#include "DemoDrive.h"
#include "DemoDriveIds.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "SqliteValue.h"
#include "store/Sha1Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Passed to every run's environment, and to RunProgram for the ls run.
const QString Password = QStringLiteral("zorbel-demo");
// The three files every export writes; filesOf reads them in this order.
const QStringList ExportFiles = {QStringLiteral("demo.txt"), QStringLiteral("demo[贴吧+IE] .txt"),
                                 QStringLiteral("demo[贴吧+Chrome] .txt")};

// Joins the three export files of `folder` into one value, each followed by a NUL so that bytes
// moved from one file to the next still change the result. A file that cannot be opened adds
// "missing <name>" in place of its bytes.
QByteArray filesOf(const QString& folder)
{
    QByteArray all;
    for (const QString& name : ExportFiles) {
        QFile file(QDir(folder).filePath(name));
        all += file.open(QIODevice::ReadOnly) ? file.readAll()
                                              : QByteArray("missing ") + name.toUtf8();
        all += '\0';
    }
    return all;
}

// One value of a query on the store file, read beside the store.
QString storeQuery(const char* sql)
{
    return SqliteValue(Sha1StorePath(), sql);
}

// Adds to the demo service fixture a temporary directory, `out`, holding each run's output folder
// and any cache of its own.
class StoreProgramTest : public DemoServiceFixture
{
protected:
    // Every export is recursive, signed in to the demo account and pointed at the fixture's
    // service; `name` picks the output folder under `out`, and `more` is appended after the fixed
    // options.
    QStringList exportCommand(const QString& name, const QString& folder,
                              QStringList more = {}) const
    {
        return QStringList{"export",
                           folder,
                           "--recursive",
                           "--account=demo",
                           "--service=" + service.baseUrl(),
                           "--out=" + out.filePath(name)} +
               more;
    }

    /** Starts an export into the folder `name`; with `ownCache` its store is one of its own. */
    void startExport(QProcess& process, const QString& name, const QString& folder,
                     bool ownCache = false, const QStringList& more = {})
    {
        QProcessEnvironment environment = ProgramEnvironment(Password);
        // Without ownCache, runs keep the inherited cache location and so share the store at
        // Sha1StorePath(). With it, the cache goes under `out`, so the run starts with an empty
        // store and leaves the shared one untouched. The "lone" reference runs below rely on this.
        if (ownCache)
            environment.insert("XDG_CACHE_HOME", out.filePath(name + "-cache"));
        StartProgram(process, exportCommand(name, folder, more), environment);
    }

    // Blocks until the process ends, through EndOf.
    ProgramRun runExport(const QString& name, const QString& folder, bool ownCache = false,
                         const QStringList& more = {})
    {
        QProcess process;
        startExport(process, name, folder, ownCache, more);
        return EndOf(process);
    }

    // Returns how many download pages the service served since the total held in `seen`, and
    // stores the new total there. Example: seen 8, total now 16, so it returns 8 and seen becomes
    // 16.
    int downloadPagesSince(int& seen) const
    {
        const int all = int(downloadTargets().size());
        return all - std::exchange(seen, all);
    }

    QTemporaryDir out;
};

// A second export in a new process takes every SHA1 from the store; --refresh fetches every page
// again. All three write the same bytes.
TEST_F(StoreProgramTest, SecondExportFetchesNoPageAndRefreshFetchesAll)
{
    // Zero because no export has run yet in this test.
    int seen = 0;
    const ProgramRun first = runExport("first", "/我的文档");
    ASSERT_EQ(first.exitCode, 0) << first.err.constData();
    // Eight files lie below 我的文档 and the store starts empty, so there is one download page per
    // file.
    EXPECT_EQ(downloadPagesSince(seen), 8);
    EXPECT_TRUE(
        first.err.contains("zorbel-extract: wrote 8 rows to each of the three export files in " +
                           QDir::toNativeSeparators(out.filePath("first")).toUtf8() + "\n"))
        << first.err.constData();

    const ProgramRun second = runExport("second", "/我的文档");
    ASSERT_EQ(second.exitCode, 0) << second.err.constData();
    // All eight SHA1s now come from the store that the first run filled.
    EXPECT_EQ(downloadPagesSince(seen), 0);

    // --refresh fetches all eight pages again even though the store already has them.
    const ProgramRun refreshed = runExport("refreshed", "/我的文档", false, {"--refresh"});
    ASSERT_EQ(refreshed.exitCode, 0) << refreshed.err.constData();
    EXPECT_EQ(downloadPagesSince(seen), 8);

    EXPECT_EQ(filesOf(out.filePath("second")), filesOf(out.filePath("first")));
    EXPECT_EQ(filesOf(out.filePath("refreshed")), filesOf(out.filePath("first")));
    // The store still passes SQLite's integrity check after three runs have written to it.
    EXPECT_EQ(storeQuery("PRAGMA integrity_check"), "ok");
}

// Two exports at once on one empty store both finish and write what a lone export writes.
TEST_F(StoreProgramTest, TwoExportsAtOnceShareTheStore)
{
    QProcess a;
    QProcess b;
    // Both start before either is awaited, so they work on the same empty store at the same time.
    startExport(a, "a", "/");
    startExport(b, "b", "/");
    const ProgramRun endA = EndOf(a);
    const ProgramRun endB = EndOf(b);
    ASSERT_EQ(endA.exitCode, 0) << endA.err.constData();
    ASSERT_EQ(endB.exitCode, 0) << endB.err.constData();
    // Any message naming the store would mean a run hit trouble with it.
    EXPECT_FALSE(endA.err.contains("The SHA1 store")) << endA.err.constData();
    EXPECT_FALSE(endB.err.contains("The SHA1 store")) << endB.err.constData();

    // Its own cache gives output made without the shared store, which both concurrent runs must
    // match.
    const ProgramRun lone = runExport("lone", "/", true);
    ASSERT_EQ(lone.exitCode, 0) << lone.err.constData();
    EXPECT_EQ(filesOf(out.filePath("a")), filesOf(out.filePath("lone")));
    EXPECT_EQ(filesOf(out.filePath("b")), filesOf(out.filePath("lone")));
    EXPECT_EQ(storeQuery("PRAGMA integrity_check"), "ok");
}

// An export killed midway leaves a sound store holding what it committed; the next run fetches
// only the rest and writes what a lone export writes.
TEST_F(StoreProgramTest, KilledExportResumes)
{
    // A 30 ms delay per download page, with --parallel=1, makes the run slow enough to be killed
    // partway through.
    DemoService::Fault slow;
    slow.delay = 30ms;
    service.setFault(DemoService::Endpoint::DownloadPage, slow);
    QProcess killed;
    startExport(killed, "killed", "cid:" + QString(DemoDriveIds::Photos), false, {"--parallel=1"});
    int seen = 0;
    // Waits up to 400 × 25 ms = 10 s for 60 download requests before killing the run.
    for (int waited = 0; downloadTargets().size() < 60 && waited < 400; ++waited)
        QThread::msleep(25);
    killed.kill(); // SIGKILL
    EndOf(killed);
    // Brings `seen` up to date so the resumed run's count holds only its own pages; the return
    // value is dropped.
    downloadPagesSince(seen);
    // The run died before writing the export files.
    EXPECT_FALSE(QFile::exists(out.filePath("killed/demo.txt")));

    EXPECT_EQ(storeQuery("PRAGMA integrity_check"), "ok");
    // Rows the killed run committed: more than none and fewer than all entries, so the kill really
    // fell midway.
    const int stored = storeQuery("SELECT count(*) FROM sha1s").toInt();
    EXPECT_GT(stored, 0);
    EXPECT_LT(stored, DemoDriveIds::PhotosEntryCount);

    // Without the delay, the resumed run goes at full speed.
    service.clearFaults();
    const ProgramRun resumed = runExport("resumed", "cid:" + QString(DemoDriveIds::Photos));
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err.constData();
    // Only what the store lacks is fetched. Example: with 60 stored, PhotosEntryCount − 60 pages.
    EXPECT_EQ(downloadPagesSince(seen), DemoDriveIds::PhotosEntryCount - stored);
    const ProgramRun lone = runExport("lone", "cid:" + QString(DemoDriveIds::Photos), true);
    EXPECT_EQ(filesOf(out.filePath("resumed")), filesOf(out.filePath("lone")));
}

// A store file full of garbage is moved aside with one warning; the export keeps its SHA1s in
// a fresh store and writes what it writes without one.
TEST_F(StoreProgramTest, CorruptStoreIsMovedAsideAndTheExportWritesTheSameFiles)
{
    // The store's directory may not exist yet in a fresh environment.
    QDir().mkpath(QFileInfo(Sha1StorePath()).path());
    QFile garbage(Sha1StorePath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 8192 bytes of 0x7f, which SQLite cannot open as a database.
    garbage.write(QByteArray(8192, '\x7f'));
    garbage.close();

    const ProgramRun run = runExport("corrupt", "/我的文档");
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Exactly one warning about the store.
    EXPECT_EQ(run.err.count("zorbel-extract: the SHA1 store"), 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains("was damaged: it has been moved to")) << run.err.constData();
    // The fresh store holds all eight SHA1s of this export.
    EXPECT_EQ(storeQuery("SELECT count(*) FROM sha1s"), "8");
    // Exactly one renamed copy of the damaged file sits beside the new store.
    EXPECT_EQ(QFileInfo(Sha1StorePath())
                  .dir()
                  .entryList({QStringLiteral("sha1s.sqlite.corrupt-*")}, QDir::Files)
                  .size(),
              1);
    const ProgramRun lone = runExport("lone", "/我的文档", true);
    EXPECT_EQ(filesOf(out.filePath("corrupt")), filesOf(out.filePath("lone")));
}

// One failing request: the endpoint to fault, the substring its target must contain, the path the
// "skipped" message must name, and the rows still written.
struct KeepGoingCase
{
    const char* name;
    DemoService::Endpoint endpoint;
    // Only requests whose target contains this substring get the fault.
    QByteArray targetContains;
    QString skippedPath;
    int rowsLeft; // of the 8 files below 我的文档
};

class KeepGoingTest : public StoreProgramTest, public ::testing::WithParamInterface<KeepGoingCase>
{
};

// A page that keeps failing: with --keep-going the rest is written, the path named, exit 3;
// without it nothing is written and the exit is 1.
TEST_P(KeepGoingTest, SkipsWhatFailsAndWritesTheRest)
{
    // Every matching request is answered with 404.
    DemoService::Fault broken;
    broken.status = 404;
    broken.targetContains = GetParam().targetContains;
    service.setFault(GetParam().endpoint, broken);

    // Exit 3: finished, but with skipped parts.
    const ProgramRun kept = runExport("kept", "/我的文档", false, {"--keep-going"});
    EXPECT_EQ(kept.exitCode, 3) << kept.err.constData();
    EXPECT_TRUE(
        kept.err.contains("zorbel-extract: skipped " + GetParam().skippedPath.toUtf8() + ": "))
        << kept.err.constData();
    EXPECT_TRUE(kept.err.contains(QString("wrote %1 rows").arg(GetParam().rowsLeft).toUtf8()))
        << kept.err.constData();

    // ls meets the same fault and likewise reports the path and exits 3.
    const ProgramRun listed =
        RunProgram({"ls", "/我的文档", "--recursive", "--sha1", "--keep-going", "--account=demo",
                    "--service=" + service.baseUrl()},
                   Password);
    EXPECT_EQ(listed.exitCode, 3) << listed.err.constData();
    EXPECT_TRUE(listed.err.contains("zorbel-extract: skipped " + GetParam().skippedPath.toUtf8()));

    // The fault is still set; without --keep-going the run stops with exit 1 and writes no export
    // file.
    const ProgramRun stopped = runExport("stopped", "/我的文档");
    EXPECT_EQ(stopped.exitCode, 1) << stopped.err.constData();
    EXPECT_FALSE(QFile::exists(out.filePath("stopped/demo.txt")));
}

// Dereferences the first entry, so the Work folder of the sample drive must hold at least one
// file.
const DemoFile& firstWorkFile()
{
    return *DemoDrive::sample().filesIn(DemoDriveIds::Work).first();
}

// The trailing "&" in each substring ends the match at the parameter's end, so a longer pick code
// or folder id that starts with the same characters is not also faulted. A failed download page
// drops one of the eight rows. A failed listing of the Report folder drops the files listed
// directly in it. Each case is named by its `name` field.
INSTANTIATE_TEST_SUITE_P(
    Failing, KeepGoingTest,
    ::testing::Values(KeepGoingCase{"DownloadPage", DemoService::Endpoint::DownloadPage,
                                    "pickcode=" + firstWorkFile().pickCode.toUtf8() + "&",
                                    "工作/" + firstWorkFile().name, 7},
                      KeepGoingCase{
                          "FolderListing", DemoService::Endpoint::Files,
                          QByteArray("cid=") + DemoDriveIds::Report + "&",
                          "工作/" + QString(DemoDriveIds::ReportName) + "/",
                          8 - int(DemoDrive::sample().filesIn(DemoDriveIds::Report).size())}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
