/*
 * Keeps the export history in SQLite. ready() opens the file and prepares the schema on first use,
 * and each public operation begins with it. Any open, schema or statement failure goes to giveUp,
 * which closes the handle, marks the object failed for good and shows one message per file path
 * per process, so later calls return empty or false without retrying. Writes, and the two-query
 * read of one run, run in transactions that are committed or rolled back whole.
 */
#include "ExportHistory.h"

#include "platform/Desktop.h"
#include "store/SqliteFile.h"

#include <QCoreApplication>
#include <QDir>
#include <sqlite3.h>

namespace {

// The files this process found unusable: each is reported once.
QSet<QString>& reportedFiles()
{
    // A function-local static shared by every ExportHistory in the process, so a second object
    // failing on the same path stays silent.
    static QSet<QString> files;
    return files;
}

// A run's files point at it; "place" keeps the order they were written in.
const QList<const char*> Tables = {
    "CREATE TABLE runs(number INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, account "
    "TEXT NOT NULL, origin TEXT NOT NULL, folder TEXT NOT NULL, output_folder TEXT NOT NULL, rows "
    "INTEGER NOT NULL)",
    "CREATE TABLE files(run INTEGER NOT NULL REFERENCES runs(number), place INTEGER NOT NULL, "
    "pick_code TEXT NOT NULL, sha1 TEXT NOT NULL, size INTEGER NOT NULL, path TEXT NOT NULL, name "
    "TEXT NOT NULL, PRIMARY KEY(run, place)) WITHOUT ROWID",
    "CREATE INDEX runs_by_account ON runs(account, origin)",
};

// The column order must match the SELECT lists in runs() and run(): number, time, account, origin,
// folder, output_folder, rows.
ExportRun runOf(const SqliteStatement& row)
{
    ExportRun run;
    run.number = row.int64(0);
    // Stored as whole seconds since the epoch, so the milliseconds of run.time are lost; read back
    // as UTC.
    run.time = QDateTime::fromSecsSinceEpoch(row.int64(1), Qt::UTC);
    run.account = row.text(2);
    run.origin = row.text(3);
    run.folder = row.text(4);
    run.outputFolder = row.text(5);
    run.rows = int(row.int64(6));
    return run;
}

} // namespace

QString ExportHistoryPath()
{
    return XdgProgramFile("XDG_DATA_HOME", u".local/share", u"history.sqlite");
}

ExportHistory::ExportHistory() : m_path(ExportHistoryPath()) {}

ExportHistory::~ExportHistory()
{
    sqlite3_close_v2(m_db);
}

bool ExportHistory::ready()
{
    // Once opened or failed the answer is fixed; a failed history is never reopened.
    if (m_db || m_failed)
        return m_db != nullptr;
    SqliteFailure failure;
    m_db = OpenSqliteFile(m_path, failure);
    if (m_db) {
        // A schema that cannot be prepared counts as a failure just like a file that will not
        // open, and giveUp closes the handle already opened.
        if (const std::optional<SqliteFailure> unprepared =
                PrepareSqliteSchema(m_db, SchemaVersion, Tables))
            failure = *unprepared;
        else
            return true;
    }
    giveUp(failure.text);
    return false;
}

void ExportHistory::giveUp(const QString& reason)
{
    // sqlite3_close_v2 accepts a null handle, so giveUp also serves when opening failed.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_failed = true;
    if (reportedFiles().contains(m_path))
        return;
    reportedFiles().insert(m_path);
    CurrentDesktop().showMessage(
        QCoreApplication::translate(
            "ExportHistory", "导出记录“%1”无法使用（%2），本次导出照常写入文件，但不记入导出记录，"
                             "也无法据此略过导出过的文件。")
            .arg(QDir::toNativeSeparators(m_path), reason),
        QCoreApplication::translate("ExportHistory", "提示"), Desktop::Icon::Information);
}

bool ExportHistory::record(const ExportRun& run)
{
    if (!ready())
        return false;
    // BEGIN IMMEDIATE takes the write lock at once, so no other process writes between the run row
    // and its file rows.
    bool written = RunSql(m_db, "BEGIN IMMEDIATE");
    if (written) {
        SqliteStatement insertRun(m_db, "INSERT INTO runs(time, account, origin, folder, "
                                        "output_folder, rows) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        written = insertRun.prepared();
        // `written` carries the prepare result, so the step below runs only on a prepared
        // statement.
        insertRun.bindInt64(1, run.time.toSecsSinceEpoch());
        insertRun.bindText(2, run.account);
        insertRun.bindText(3, run.origin);
        insertRun.bindText(4, run.folder);
        insertRun.bindText(5, run.outputFolder);
        insertRun.bindInt64(6, run.rows);
        written = written && sqlite3_step(insertRun.get()) == SQLITE_DONE;
    }
    if (written) {
        // The run's number is the row id AUTOINCREMENT just gave it; every file row points at it.
        const qint64 number = sqlite3_last_insert_rowid(m_db);
        SqliteStatement insertFile(m_db, "INSERT INTO files(run, place, pick_code, sha1, size, "
                                         "path, name) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        written = insertFile.prepared();
        insertFile.bindInt64(1, number);
        for (qsizetype i = 0; written && i < run.files.size(); ++i) {
            const SharedFile& file = run.files[i];
            // place is the file's index in run.files; run() orders by it to return the files in
            // the written order.
            insertFile.bindInt64(2, i);
            insertFile.bindText(3, file.pickCode);
            insertFile.bindText(4, file.sha1);
            insertFile.bindInt64(5, file.size);
            insertFile.bindText(6, file.path);
            insertFile.bindText(7, file.name);
            written = sqlite3_step(insertFile.get()) == SQLITE_DONE;
            // Reset readies the same statement for the next file; bindings survive a reset, so the
            // run bound once stays.
            sqlite3_reset(insertFile.get());
        }
    }
    if (written && RunSql(m_db, "COMMIT"))
        return true;
    // The reason is read before ROLLBACK, whose own result would replace SQLite's last error
    // message.
    const QString reason = LastSqliteFailure(m_db).text;
    RunSql(m_db, "ROLLBACK");
    giveUp(reason);
    return false;
}

QList<ExportRun> ExportHistory::runs(const QString& account)
{
    QList<ExportRun> found;
    if (!ready())
        return found;
    // An empty account matches every run through ?1 = ''; the one parameter serves both tests.
    SqliteStatement select(m_db, "SELECT number, time, account, origin, folder, output_folder, "
                                 "rows FROM runs WHERE ?1 = '' OR account = ?1 ORDER BY number");
    select.bindText(1, account);
    // A statement that failed to prepare is treated as SQLITE_ERROR, so it reaches giveUp like a
    // failing step.
    int code = select.prepared() ? sqlite3_step(select.get()) : SQLITE_ERROR;
    for (; code == SQLITE_ROW; code = sqlite3_step(select.get()))
        found.append(runOf(select));
    if (code == SQLITE_DONE)
        return found;
    giveUp(LastSqliteFailure(m_db).text);
    return {};
}

std::optional<ExportRun> ExportHistory::run(qint64 number)
{
    if (!ready())
        return std::nullopt;
    // Both reads in one transaction, so a run being written meanwhile is seen whole or not at all.
    bool read = RunSql(m_db, "BEGIN");
    std::optional<ExportRun> found;
    if (read) {
        SqliteStatement select(m_db, "SELECT number, time, account, origin, folder, "
                                     "output_folder, rows FROM runs WHERE number = ?1");
        select.bindInt64(1, number);
        const int code = select.prepared() ? sqlite3_step(select.get()) : SQLITE_ERROR;
        if (code == SQLITE_ROW)
            found = runOf(select);
        // No such run is not a failure: SQLITE_DONE keeps `read` true with nothing found, and the
        // file query is skipped.
        read = code == SQLITE_ROW || code == SQLITE_DONE;
    }
    if (read && found) {
        SqliteStatement files(m_db, "SELECT pick_code, sha1, size, path, name FROM files WHERE run "
                                    "= ?1 "
                                    "ORDER BY place");
        files.bindInt64(1, number);
        int code = files.prepared() ? sqlite3_step(files.get()) : SQLITE_ERROR;
        for (; code == SQLITE_ROW; code = sqlite3_step(files.get()))
            found->files.append(
                {files.text(0), files.text(1), files.int64(2), files.text(3), files.text(4)});
        read = code == SQLITE_DONE;
    }
    if (read && RunSql(m_db, "COMMIT"))
        return found;
    const QString reason = LastSqliteFailure(m_db).text;
    RunSql(m_db, "ROLLBACK");
    giveUp(reason);
    return std::nullopt;
}

QSet<QString> ExportHistory::pickCodesExported(const QString& account, const QString& origin)
{
    QSet<QString> found;
    if (!ready())
        return found;
    // DISTINCT and the QSet both collapse a pick code exported in several runs.
    SqliteStatement select(m_db, "SELECT DISTINCT files.pick_code FROM runs JOIN files ON "
                                 "files.run = runs.number WHERE runs.account = ?1 AND "
                                 "runs.origin = ?2");
    select.bindText(1, account);
    select.bindText(2, origin);
    int code = select.prepared() ? sqlite3_step(select.get()) : SQLITE_ERROR;
    for (; code == SQLITE_ROW; code = sqlite3_step(select.get()))
        found.insert(select.text(0));
    if (code == SQLITE_DONE)
        return found;
    giveUp(LastSqliteFailure(m_db).text);
    return {};
}
