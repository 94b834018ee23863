/*
 * Keeps SHA1s by origin and pick code in an SQLite file that ready() opens the first time it is
 * needed. lookUp reads in one transaction. remember queues findings in m_pending, and flush hands
 * them to write, which stores them in one transaction; remember calls flush once a second has
 * passed, and the destructor calls it at the end. Every SQLite failure goes to recover. recover
 * either moves a corrupt file aside once per store and reopens, or calls giveUp, which closes the
 * connection, drops pending rows and sets m_failed so that ready() stays false.
 */
#include "Sha1Store.h"

#include "SqliteFile.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <sqlite3.h>

namespace {

// remember flushes only once this many milliseconds have passed since the last flush began, as
// m_sinceWrite measures it.
constexpr qint64 WriteIntervalMs = 1000;
// Less room than the write-ahead log's index and a few pages need.
constexpr qint64 FullDiskBytes = 64 * 1024;

// The files this process found unusable: each is reported once.
QSet<QString>& reportedFiles()
{
    // As a function-local static, the set is shared by every Sha1Store in the process and lasts
    // until exit, so a later store on the same file stays silent.
    static QSet<QString> files;
    return files;
}

// Where a corrupt store file at `path` is moved: beside it, named after it and the local time.
QString corruptStorePath(const QString& path)
{
    return path + QStringLiteral(".corrupt-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

QString Sha1StorePath()
{
    return XdgProgramFile("XDG_CACHE_HOME", u".cache", u"sha1s.sqlite");
}

Sha1Store::Sha1Store(QString origin) : m_origin(std::move(origin)), m_path(Sha1StorePath())
{
    m_sinceWrite.start();
}

bool Sha1Store::ready()
{
    // Once the file is open or given up, nothing is tried again: a given-up store answers false
    // until it is destroyed.
    if (m_db || m_failed)
        return m_db != nullptr;
    if (const std::optional<SqliteFailure> failure = open())
        return recover(*failure);
    return true;
}

Sha1Store::~Sha1Store()
{
    // The flush comes before close because write needs the connection; flush opens the file first
    // when something is pending and nothing is open yet.
    flush();
    close();
}

void Sha1Store::close()
{
    // Several paths call close when m_db may already be null; sqlite3_close_v2 treats null as a
    // no-op.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

std::optional<SqliteFailure> Sha1Store::open()
{
    SqliteFailure failure;
    m_db = OpenSqliteFile(m_path, failure);
    if (!m_db)
        return failure;
    return PrepareSqliteSchema(
        m_db, SchemaVersion,
        {"CREATE TABLE IF NOT EXISTS sha1s(origin TEXT NOT NULL, pick_code TEXT NOT NULL, sha1 "
         "TEXT NOT NULL, size INTEGER NOT NULL, found INTEGER NOT NULL, PRIMARY KEY(origin, "
         "pick_code)) WITHOUT ROWID"});
}

bool Sha1Store::recover(const SqliteFailure& failure)
{
    close();
    // Extended result codes keep the primary code in the low byte, so SQLITE_IOERR_SHORT_READ, for
    // example, becomes SQLITE_IOERR here.
    const int code = failure.code & 0xff;
    // m_movedAside is set before the move is tried. A failed move, or a fresh file that fails in
    // turn, therefore goes to giveUp rather than being moved again.
    if ((code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && !m_movedAside) {
        m_movedAside = true;
        if (const QString aside = moveAside(); !aside.isEmpty()) {
            CurrentDesktop().showMessage(
                QCoreApplication::translate("Sha1Store",
                                            "SHA1 存储“%1”已损坏，已移到“%2”，并建立了新的存储。")
                    .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(aside)),
                QCoreApplication::translate("Sha1Store", "提示"), Desktop::Icon::Information);
            const std::optional<SqliteFailure> fresh = open();
            if (!fresh)
                return true;
            giveUp(*fresh);
            return false;
        }
    }
    giveUp(failure);
    return false;
}

QString Sha1Store::moveAside()
{
    const QString aside = corruptStorePath(m_path);
    if (!QFile::rename(m_path, aside))
        return {};
    // The log belongs to the old file and would be replayed into the new one; the shared
    // memory file only indexes that log.
    const QString log = m_path + QStringLiteral("-wal");
    if (QFile::exists(log))
        QFile::rename(log, aside + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    return aside;
}

// Why the store cannot be used, as the warning says it: a read-only place and a full disk are
// named as such, since nothing is wrong with the file itself.
QString Sha1Store::troubleText(const SqliteFailure& failure) const
{
    QString place = QFileInfo(m_path).path();
    // Climbs to the nearest folder that exists, so that QStorageInfo and the write check get a
    // real path. The loop stops at the root, whose parent path is itself. Example: with only
    // /home/u present, /home/u/.cache/zorbel-extract becomes /home/u.
    while (!QFileInfo::exists(place) && place != QFileInfo(place).path())
        place = QFileInfo(place).path();
    const QStorageInfo disk(place);
    const int code = failure.code & 0xff;
    // Growing the write-ahead log's index on a full disk fails as an I/O error.
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && disk.bytesAvailable() < FullDiskBytes))
        return QCoreApplication::translate("Sha1Store", "磁盘已满");
    if (code == SQLITE_READONLY || disk.isReadOnly() ||
        (QFileInfo(place).isDir() && !QFileInfo(place).isWritable()))
        return QCoreApplication::translate("Sha1Store", "缓存文件夹 %1 是只读的")
            .arg(QDir::toNativeSeparators(place));
    return failure.text;
}

void Sha1Store::giveUp(const SqliteFailure& failure)
{
    close();
    m_failed = true;
    // Pending findings can be dropped here because, with m_failed set, remember ignores new ones
    // and ready() keeps flush from writing.
    m_pending.clear();
    // The per-process set keeps several stores on one file, as in successive operations, from
    // repeating the same warning.
    if (reportedFiles().contains(m_path))
        return;
    reportedFiles().insert(m_path);
    CurrentDesktop().showMessage(
        QCoreApplication::translate("Sha1Store",
                                    "SHA1 存储“%1”无法使用（%2），本次不读取也不保存已知的 "
                                    "SHA1，其余照常进行。")
            .arg(QDir::toNativeSeparators(m_path), troubleText(failure)),
        QCoreApplication::translate("Sha1Store", "提示"), Desktop::Icon::Information);
}

QHash<QString, QString> Sha1Store::lookUp(const QList<StoreKey>& keys)
{
    QHash<QString, QString> found;
    if (keys.isEmpty() || !ready())
        return found;
    // A plain BEGIN makes every lookup in the loop read the same snapshot, even while another
    // process writes.
    bool read = RunSql(m_db, "BEGIN");
    if (read) {
        SqliteStatement select(m_db,
                               "SELECT sha1, size FROM sha1s WHERE origin = ?1 AND pick_code = ?2");
        read = select.prepared();
        select.bindText(1, m_origin);
        for (qsizetype i = 0; read && i < keys.size(); ++i) {
            select.bindText(2, keys[i].pickCode);
            const int code = sqlite3_step(select.get());
            // Column 1 is the size. A row whose stored size differs from the key's is left out,
            // yet the step still counts as a success.
            if (code == SQLITE_ROW && select.int64(1) == keys[i].size)
                found.insert(keys[i].pickCode, select.text(0));
            read = code == SQLITE_ROW || code == SQLITE_DONE;
            // The reset lets the same statement run for the next key; the origin stays bound
            // across resets.
            sqlite3_reset(select.get());
        }
    }
    if (read && RunSql(m_db, "COMMIT"))
        return found;
    const SqliteFailure failure = LastSqliteFailure(m_db);
    // The failure is read before ROLLBACK, since the rollback would replace SQLite's last error.
    RunSql(m_db, "ROLLBACK");
    recover(failure);
    // Even when recover opened a fresh file, this lookup finds nothing.
    return {};
}

void Sha1Store::remember(const StoreKey& key, const QString& sha1)
{
    if (m_failed)
        return;
    m_pending.append({key, sha1});
    if (m_sinceWrite.elapsed() >= WriteIntervalMs)
        flush();
}

void Sha1Store::flush()
{
    // The timer is restarted first, so the next write is spaced from this attempt whether or not
    // anything gets written.
    m_sinceWrite.restart();
    // There is at most one retry. After recover opens a fresh store, any further failure ends in
    // giveUp, which empties m_pending and makes ready() false.
    if (!m_pending.isEmpty() && ready() && !write())
        flush(); // into the fresh store that took a corrupt one's place, if it did
}

bool Sha1Store::write()
{
    // BEGIN IMMEDIATE takes the write lock at the start, waiting through the busy time-out, rather
    // than at the first insert.
    bool written = RunSql(m_db, "BEGIN IMMEDIATE");
    if (written) {
        SqliteStatement insert(m_db,
                               "INSERT OR REPLACE INTO sha1s(origin, pick_code, sha1, size, found) "
                               "VALUES(?1, ?2, ?3, ?4, ?5)");
        written = insert.prepared();
        // The whole batch gets one time stamp, so every row written together has the same found
        // time.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        insert.bindText(1, m_origin);
        for (qsizetype i = 0; written && i < m_pending.size(); ++i) {
            insert.bindText(2, m_pending[i].key.pickCode);
            insert.bindText(3, m_pending[i].sha1);
            sqlite3_bind_int64(insert.get(), 4, m_pending[i].key.size);
            sqlite3_bind_int64(insert.get(), 5, now);
            // The first insert that does not finish stops the loop and fails the whole
            // transaction.
            written = sqlite3_step(insert.get()) == SQLITE_DONE;
            sqlite3_reset(insert.get());
        }
    }
    if (written && RunSql(m_db, "COMMIT")) {
        // Pending rows are cleared only after COMMIT succeeds, so a failed batch stays queued for
        // flush's retry into a fresh store.
        m_pending.clear();
        return true;
    }
    const SqliteFailure failure = LastSqliteFailure(m_db);
    RunSql(m_db, "ROLLBACK");
    recover(failure);
    return false;
}
