#include "Sha1Store.h"

#include "SqliteFile.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

namespace {

constexpr qint64 WriteIntervalMs = 1000;

// The files this process found unusable: each is reported once.
QSet<QString>& reportedFiles()
{
    static QSet<QString> files;
    return files;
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
    if (m_db || m_failed)
        return m_db != nullptr;
    if (!open())
        return false;
    if (const QString reason = prepareSchema(); !reason.isEmpty())
        giveUp(reason);
    return m_db != nullptr;
}

Sha1Store::~Sha1Store()
{
    flush();
    sqlite3_close_v2(m_db);
}

bool Sha1Store::open()
{
    QString reason;
    m_db = OpenSqliteFile(m_path, reason);
    if (!m_db)
        giveUp(reason);
    return m_db != nullptr;
}

QString Sha1Store::prepareSchema()
{
    return PrepareSqliteSchema(
        m_db, SchemaVersion,
        {"CREATE TABLE IF NOT EXISTS sha1s(origin TEXT NOT NULL, pick_code TEXT NOT NULL, sha1 "
         "TEXT NOT NULL, size INTEGER NOT NULL, found INTEGER NOT NULL, PRIMARY KEY(origin, "
         "pick_code)) WITHOUT ROWID"});
}

void Sha1Store::giveUp(const QString& reason)
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_failed = true;
    m_pending.clear();
    if (reportedFiles().contains(m_path))
        return;
    reportedFiles().insert(m_path);
    CurrentDesktop().showMessage(
        QCoreApplication::translate("Sha1Store",
                                    "SHA1 存储“%1”无法使用（%2），本次不读取也不保存已知的 "
                                    "SHA1，其余照常进行。若文件已损坏，删除它即可重新建立。")
            .arg(QDir::toNativeSeparators(m_path), reason),
        QCoreApplication::translate("Sha1Store", "提示"), Desktop::Icon::Information);
}

QHash<QString, QString> Sha1Store::lookUp(const QList<StoreKey>& keys)
{
    QHash<QString, QString> found;
    if (keys.isEmpty() || !ready())
        return found;
    bool read = RunSql(m_db, "BEGIN");
    if (read) {
        SqliteStatement select(m_db,
                               "SELECT sha1, size FROM sha1s WHERE origin = ?1 AND pick_code = ?2");
        read = select.prepared();
        select.bindText(1, m_origin);
        for (qsizetype i = 0; read && i < keys.size(); ++i) {
            select.bindText(2, keys[i].pickCode);
            const int code = sqlite3_step(select.get());
            if (code == SQLITE_ROW && select.int64(1) == keys[i].size) {
                found.insert(keys[i].pickCode, select.text(0));
            }
            read = code == SQLITE_ROW || code == SQLITE_DONE;
            sqlite3_reset(select.get());
        }
    }
    if (read && RunSql(m_db, "COMMIT"))
        return found;
    const QString reason = LastSqliteError(m_db);
    RunSql(m_db, "ROLLBACK");
    giveUp(reason);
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
    m_sinceWrite.restart();
    if (m_pending.isEmpty() || !ready())
        return;
    bool written = RunSql(m_db, "BEGIN IMMEDIATE");
    if (written) {
        SqliteStatement insert(m_db,
                               "INSERT OR REPLACE INTO sha1s(origin, pick_code, sha1, size, found) "
                               "VALUES(?1, ?2, ?3, ?4, ?5)");
        written = insert.prepared();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        insert.bindText(1, m_origin);
        for (qsizetype i = 0; written && i < m_pending.size(); ++i) {
            insert.bindText(2, m_pending[i].key.pickCode);
            insert.bindText(3, m_pending[i].sha1);
            insert.bindInt64(4, m_pending[i].key.size);
            insert.bindInt64(5, now);
            written = sqlite3_step(insert.get()) == SQLITE_DONE;
            sqlite3_reset(insert.get());
        }
    }
    if (written && RunSql(m_db, "COMMIT")) {
        m_pending.clear();
        return;
    }
    const QString reason = LastSqliteError(m_db);
    RunSql(m_db, "ROLLBACK");
    giveUp(reason);
}
