#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "SmallDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

namespace {

const QString Password = QStringLiteral("zorbel-demo");

// Every folder and file below `folder` but hidden ones (the disk's filler), with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        contents.insert(QDir(folder).relativeFilePath(path),
                        entries.fileInfo().isDir()       ? QByteArray("(folder)")
                        : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                         : QByteArray("(unreadable)"));
    }
    return contents;
}

struct DiskCase
{
    const char* name;
    bool readOnly;      // else full
    bool newFolder;     // the export makes its folder, two levels deep
    QByteArray problem; // what the message says; %1: the disk's path
};

class DiskTroubleTest : public DemoServiceFixture, public ::testing::WithParamInterface<DiskCase>
{
protected:
    ProgramRun exportInto(const QString& folder, const QString& driveFolder)
    {
        return RunProgram({"export", driveFolder, "--recursive", "--account=demo",
                           "--service=" + service.baseUrl(), "--out=" + folder},
                          Password);
    }
};

// An export that cannot write its files leaves the disk as it found it: no folder or file it
// made is left, the files an earlier export wrote hold the same bytes, and the message says why.
TEST_P(DiskTroubleTest, LeavesTheDiskAsItFoundIt)
{
    SmallDisk disk(64);
    if (!disk.problem().isEmpty())
        GTEST_SKIP() << disk.problem().toStdString();
    const QString earlier = disk.path() + "/earlier";
    const ProgramRun first = exportInto(earlier, "/我的文档/工作");
    ASSERT_EQ(first.exitCode, 0) << first.err.constData();
    const QMap<QString, QByteArray> before = contentsOf(disk.path());
    ASSERT_EQ(before.size(), 4); // the folder and its three files
    if (GetParam().readOnly)
        ASSERT_TRUE(disk.makeReadOnly());
    else
        disk.fill();

    const ProgramRun run =
        exportInto(GetParam().newFolder ? disk.path() + "/new/deeper" : earlier, "/");
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().problem).arg(disk.path()).toUtf8()))
        << run.err.constData();
    EXPECT_EQ(contentsOf(disk.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, DiskTroubleTest,
    ::testing::Values(
        DiskCase{"FullIntoItsFolder", false, false,
                 "the disk is full: no space is left on the disk of the folder %1/earlier"},
        DiskCase{"FullIntoANewFolder", false, true,
                 "the disk is full: no space is left on the disk of the folder %1/new/deeper"},
        DiskCase{"ReadOnlyIntoItsFolder", true, false,
                 "cannot write into the folder \"%1/earlier\": \"%1/earlier\" is read-only"},
        DiskCase{"ReadOnlyIntoANewFolder", true, true,
                 "cannot write into the folder \"%1/new/deeper\": \"%1\" is read-only"}),
    [](const auto& info) { return std::string(info.param.name); });

using RatePacingTest = DemoServiceFixture;

// --rate paces every request of a run: the sign-in and each folder's look-up on the way to the
// folder a path names, as well as the listing itself.
TEST_F(RatePacingTest, PacesSignInAndPathLookUps)
{
    service.clearRequests();
    const ProgramRun run = RunProgram(
        {"ls", "/我的文档/工作", "--rate=5", "--account=demo", "--service=" + service.baseUrl()},
        Password);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QList<DemoService::LoggedRequest> log = service.requests();
    // The sign-in, the root's and 我的文档's listings on the way, then 工作's.
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.first().endpoint, DemoService::Endpoint::Login);
    for (qsizetype i = 1; i < log.size(); ++i) {
        // Starts are 200 ms apart; the way to the service may take some of it from one.
        EXPECT_GE(log[i].received - log[i - 1].received, std::chrono::milliseconds(150))
            << "request " << i << ": " << log[i].target.toStdString();
    }
}

} // namespace
