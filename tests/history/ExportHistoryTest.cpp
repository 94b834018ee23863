/*
 * Checks that ExportHistory keeps each export run (time, account, service origin, folder, row
 * count and files) in an SQLite file at ExportHistoryPath(), and reads it back through a separate
 * instance. Runs are built with runOf, recorded by one history, then read by another, so every
 * check goes through the file. The list of runs leaves files out, while run(n) carries them, and
 * pickCodesExported filters by both account and origin. Problems reach the user through
 * RecordingDesktop, whose message count shows that a failure is said only once per process.
 */
#include "history/ExportHistory.h"

#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "SmallDisk.h"
#include "SqliteValue.h"
#include "platform/RecordingDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Builds a run whose time, folder and output folder are fixed, so that only account, origin and
// files vary; rows is the file count, so a run of Films has rows 2.
ExportRun runOf(const QString& account, const QString& origin, const QList<SharedFile>& files)
{
    ExportRun run;
    // A whole-second UTC time, so that the time read back can be compared for exact equality.
    run.time = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    run.account = account;
    run.origin = origin;
    // A non-ASCII folder checks that the text survives the round trip unchanged.
    run.folder = QStringLiteral("/电影");
    run.outputFolder = QStringLiteral("/tmp/out");
    run.rows = int(files.size());
    run.files = files;
    return run;
}

const QString Origin = QStringLiteral("http://127.0.0.1:8123");
// Two files whose names hold '#', '%', an emoji and an ideographic space, one of them of size
// zero, so that text and sizes are shown to come back exactly as recorded.
const QList<SharedFile> Films = {
    {"pc1", "A94A8FE5CCB19BA61C4C0873D391E987982FBBD3", 700, QStringLiteral("x/a #1 %2.mkv"),
     QStringLiteral("a #1 %2.mkv")},
    {"pc2", "0A4D55A8D778E5022FAB701977C5D840BBC486D0", 0, QStringLiteral("🎬\u3000b.avi"),
     QStringLiteral("🎬\u3000b.avi")},
};

class ExportHistoryTest : public ::testing::Test
{
protected:
    // Collects what the history shows the user; tests expect no message on success and exactly one
    // on failure.
    RecordingDesktop desktop;
};

// Runs come back in order with their files, one account's alone when asked; the pick codes
// exported count only the same account at the same service; folder and file are owner-only.
TEST_F(ExportHistoryTest, KeepsRunsAndTheirFiles)
{
    {
        // This history is destroyed before the reading one is made, so what is read below comes
        // from the file.
        ExportHistory history;
        ASSERT_TRUE(history.record(runOf("demo", Origin, Films)));
        // The same SHA1 under another account, then below the same account at another service;
        // neither pc3 nor pc4 may appear in pickCodesExported("demo", Origin).
        ASSERT_TRUE(history.record(runOf("other", Origin, {{"pc3", Films[0].sha1, 5, "c", "c"}})));
        ASSERT_TRUE(history.record(
            runOf("demo", "http://elsewhere", {{"pc4", Films[0].sha1, 5, "d", "d"}})));
    }
    ExportHistory history; // another connection reads what the first wrote
    const QList<ExportRun> runs = history.runs();
    ASSERT_EQ(runs.size(), 3);
    // Runs are numbered from 1 in the order they were recorded.
    EXPECT_EQ(runs[0].number, 1);
    EXPECT_EQ(runs[2].number, 3);
    EXPECT_EQ(runs[0].time, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_EQ(runs[0].folder, QStringLiteral("/电影"));
    EXPECT_EQ(runs[0].rows, 2);
    // rows still says 2, though the list carries no files; files come only from run(n).
    EXPECT_TRUE(runs[0].files.isEmpty()) << "the list has no files";
    // Filtering by account leaves just the second recorded run, which keeps its number 2.
    EXPECT_EQ(history.runs("other").size(), 1);
    EXPECT_EQ(history.runs("other").value(0).number, 2);

    const std::optional<ExportRun> first = history.run(1);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->files.size(), 2);
    // Files come back in the order they were recorded, field for field.
    for (qsizetype i = 0; i < Films.size(); ++i) {
        EXPECT_EQ(first->files[i].pickCode, Films[i].pickCode);
        EXPECT_EQ(first->files[i].sha1, Films[i].sha1);
        EXPECT_EQ(first->files[i].size, Films[i].size);
        EXPECT_EQ(first->files[i].path, Films[i].path);
        EXPECT_EQ(first->files[i].name, Films[i].name);
    }
    // Only three runs were recorded, so number 4 finds none.
    EXPECT_FALSE(history.run(4));
    EXPECT_EQ(history.pickCodesExported("demo", Origin), (QSet<QString>{"pc1", "pc2"}));
    EXPECT_TRUE(desktop.messages.isEmpty());

    const QFileInfo file(ExportHistoryPath());
    // The mask 0x0077 covers Qt's group and other permission bits; none may be set on the file or
    // on its folder.
    EXPECT_EQ(file.permissions() & 0x0077, 0) << "owner-only file";
    EXPECT_EQ(QFileInfo(file.path()).permissions() & 0x0077, 0) << "owner-only folder";
}

// A history a newer program made is left as it is: said once for every connection of the
// process, nothing kept, nothing found.
TEST_F(ExportHistoryTest, NewerHistoryIsSaidOnceAndLeftAlone)
{
    // The file is made by hand with user_version 7, which the test expects the history to take as
    // the format of a newer program.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ExportHistoryPath()).path()));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ExportHistoryPath()).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version=7", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // Two connections in one process: both refuse to keep or find anything, yet only one message
    // is shown.
    for (int connection = 0; connection < 2; ++connection) {
        ExportHistory history;
        EXPECT_FALSE(history.record(runOf("demo", Origin, Films)));
        EXPECT_TRUE(history.runs().isEmpty());
        EXPECT_TRUE(history.failed());
    }
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("格式 7")))
        << desktop.messages[0].text.toStdString();

    // Reopened directly to show that user_version is still 7, so the history neither rewrote nor
    // migrated the file.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ExportHistoryPath()).constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 7);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A run that finds the disk full is not kept at all, and what was kept before stays whole.
TEST_F(ExportHistoryTest, FullDiskKeepsEachRunWholeOrNotAtAll)
{
    // Where no small disk can be made here, the test is skipped, with the reason the disk gives.
    SmallDisk disk(256);
    if (!disk.problem().isEmpty())
        GTEST_SKIP() << disk.problem().toStdString();
    // Points XDG_DATA_HOME at the small disk, so the history's file is placed on it.
    const ScopedEnvironment data("XDG_DATA_HOME", QFile::encodeName(disk.path()));
    // The first run is recorded while there is still room.
    ASSERT_TRUE(ExportHistory().record(runOf("demo", Origin, Films)));

    QList<SharedFile> many;
    // 5000 files whose names are each repeated eight times make a run far larger than whatever
    // room is left once the disk is filled.
    for (int i = 0; i < 5000; ++i) {
        const QString name = QStringLiteral("文件 %1 ").arg(i).repeated(8);
        many.append({QStringLiteral("many%1").arg(i), Films[0].sha1, i, name, name});
    }
    // The disk is full only around the failing record, so the reads that follow have room to open
    // the file.
    disk.fill();
    EXPECT_FALSE(ExportHistory().record(runOf("demo", Origin, many)));
    disk.unfill();

    ExportHistory history;
    ASSERT_EQ(history.runs().size(), 1);
    EXPECT_EQ(history.run(1)->files.size(), Films.size());
    // SQLite's integrity check answers "ok" only for an undamaged database, so the failed run left
    // no half-written pages.
    EXPECT_EQ(SqliteValue(ExportHistoryPath(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    // The full disk is said once; the earlier successful record said nothing.
    EXPECT_EQ(desktop.messages.size(), 1);
}

} // namespace
