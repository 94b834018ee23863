// export --dry-run against the demo service: the listing and the store alone.
#include "DemoDriveIds.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "store/Sha1Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class DryRunTest : public DemoServiceFixture
{
protected:
    // Always exports "/我的文档" recursively as the demo account; `more` is appended after the fixed
    // arguments, so callers add flags such as --dry-run or --new.
    ProgramRun exportTo(const QString& folder, const QStringList& more = {})
    {
        return RunProgram(QStringList{"export", "/我的文档", "--recursive", "--account=demo",
                                      "--service=" + service.baseUrl(), "--out=" + folder} +
                              more,
                          QStringLiteral("zorbel-demo"));
    }

    // A fresh temporary folder for each test, removed with the fixture.
    QTemporaryDir out;
};

TEST_F(DryRunTest, ListsAndCountsWithoutFetchingPagesOrWriting)
{
    // Neither "new" nor "new/below" exists yet, so the later existence check shows the dry run
    // made no folder at any level.
    const QString folder = out.filePath("new/below");
    const ProgramRun dry = exportTo(folder, {"--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.constData();
    // The listing reached the service but no download page was requested.
    EXPECT_TRUE(downloadTargets().isEmpty());
    EXPECT_FALSE(listingTargets().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out.filePath("new")));
    EXPECT_FALSE(QFileInfo::exists(Sha1StorePath())) << "no store is made";
    const QStringList listed = QString::fromUtf8(dry.out).split('\n', Qt::SkipEmptyParts);
    // One line per file under /我的文档, each relative to it, such as "工作/会议纪要.txt".
    EXPECT_EQ(listed.size(), 8) << dry.out.constData();
    EXPECT_TRUE(listed.contains("工作/会议纪要.txt")) << dry.out.constData();
    EXPECT_TRUE(dry.err.contains("dry run: would write 8 rows to the end of each of " +
                                 QDir(folder).filePath("demo.txt").toUtf8() + ", "))
        << dry.err.constData();
    EXPECT_TRUE(dry.err.contains("SHA1s in the store: 0; download pages a real run would fetch: 8"))
        << dry.err.constData();

    // After a real export the store holds every SHA1; --refresh would fetch them all again.
    ASSERT_EQ(exportTo(out.filePath("real")).exitCode, 0);
    // Clears the recorded requests so the later download check covers only the dry runs made after
    // the real export.
    forgetTraffic();
    const ProgramRun stored = exportTo(folder, {"--dry-run"});
    EXPECT_TRUE(
        stored.err.contains("SHA1s in the store: 8; download pages a real run would fetch: 0"))
        << stored.err.constData();
    // --refresh counts all 8 pages again even though the store already holds all 8 SHA1s.
    const ProgramRun refresh = exportTo(folder, {"--dry-run", "--refresh"});
    EXPECT_TRUE(
        refresh.err.contains("SHA1s in the store: 8; download pages a real run would fetch: 8"))
        << refresh.err.constData();
    EXPECT_TRUE(downloadTargets().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out.filePath("new")));
}

// With --new the dry run leaves out what earlier exports wrote, as the export does: it lists the
// file added since, and the real export --new then writes that file alone.
TEST_F(DryRunTest, WithNewListsWhatExportNewWrites)
{
    ASSERT_EQ(exportTo(out.filePath("first")).exitCode, 0);
    // Adds a 777-byte file to the documents folder after the first export, so it is the only file
    // that export has not seen.
    const std::optional<DemoFile> added =
        service.addFile(QLatin1String(DemoDriveIds::Documents), QStringLiteral("新.txt"), 777);
    ASSERT_TRUE(added);
    forgetTraffic();

    // "second" is a different output folder from "first", yet 8 files are still left out: --new
    // goes by earlier exports, not by the folder written to.
    const ProgramRun dry = exportTo(out.filePath("second"), {"--dry-run", "--new"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.constData();
    EXPECT_EQ(dry.out, "新.txt\n");
    EXPECT_TRUE(dry.err.contains("dry run: would write 1 rows")) << dry.err.constData();
    EXPECT_TRUE(dry.err.contains("download pages a real run would fetch: 1"))
        << dry.err.constData();
    EXPECT_TRUE(dry.err.contains("files left out as exported before: 8\n")) << dry.err.constData();
    EXPECT_TRUE(downloadTargets().isEmpty());

    // The real --new export into the same folder matches the dry run: one row and exactly one
    // download page.
    const ProgramRun real = exportTo(out.filePath("second"), {"--new"});
    ASSERT_EQ(real.exitCode, 0) << real.err.constData();
    EXPECT_TRUE(real.err.contains("wrote 1 rows")) << real.err.constData();
    EXPECT_EQ(downloadTargets().size(), 1);
}

TEST_F(DryRunTest, FolderThatCannotBeWrittenExitsOneBeforeAnyRequest)
{
    QFile file(out.filePath("a file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The path runs through a regular file, so its folder cannot be made. The run exits 1 with no
    // standard output and no listing request, which shows the folder is checked before anything is
    // fetched.
    const ProgramRun dry = exportTo(out.filePath("a file/below"), {"--dry-run"});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_TRUE(dry.out.isEmpty());
    EXPECT_TRUE(listingTargets().isEmpty());
}

} // namespace
