#include "SqliteFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

namespace {

constexpr int BusyTimeoutMs = 10000; // another process's write transaction is short

constexpr QFileDevice::Permissions FolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Two programs opening a new file at once: the switch to WAL takes the file alone and does not
// wait through the busy handler, so the one that loses the race tries again for a while.
bool setWriteAheadLog(sqlite3* db)
{
    const QDeadlineTimer deadline(BusyTimeoutMs);
    for (;;) {
        const int code = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            return true;
        if ((code & 0xff) != SQLITE_BUSY || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

int userVersion(sqlite3* db)
{
    SqliteStatement read(db, "PRAGMA user_version");
    return read.prepared() && sqlite3_step(read.get()) == SQLITE_ROW
               ? sqlite3_column_int(read.get(), 0)
               : -1;
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
{
    m_code = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::bindText(int place, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(m_stmt, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindInt64(int place, qint64 value)
{
    sqlite3_bind_int64(m_stmt, place, value);
}

QString SqliteStatement::text(int column) const
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                             sqlite3_column_bytes(m_stmt, column));
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString XdgProgramFile(const char* variable, QStringView fallback, QStringView name)
{
    QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + u'/' + fallback.toString();
    return folder + QStringLiteral("/zorbel-extract/") + name.toString();
}

sqlite3* OpenSqliteFile(const QString& path, SqliteFailure& failure)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, FolderMode)) {
        failure = {SQLITE_OK,
                   QCoreApplication::translate("SqliteFile", "无法建立目录 %1").arg(folder)};
        return nullptr;
    }
    // The file is made owner-only before SQLite opens it; SQLite gives its -wal and -shm files
    // the mode of the database file.
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, FileMode) &&
        !file.exists()) {
        failure = {file.error() == QFileDevice::ResourceError ? SQLITE_FULL : SQLITE_OK,
                   file.errorString()};
        return nullptr;
    }
    file.close();
    QFile::setPermissions(path, FileMode);
    sqlite3* db = nullptr;
    if (const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                         SQLITE_OPEN_READWRITE, nullptr);
        code != SQLITE_OK) {
        failure = {code, QString::fromUtf8(sqlite3_errstr(code))};
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    return db;
}

// Version 0 is a file just made; a later version of a schema adds its steps here, each raising
// user_version by one inside the transaction that makes its change.
std::optional<SqliteFailure> PrepareSqliteSchema(sqlite3* db, int version,
                                                 const QList<const char*>& creates)
{
    if (!setWriteAheadLog(db) || !RunSql(db, "PRAGMA synchronous=NORMAL"))
        return LastSqliteFailure(db);
    int found = userVersion(db);
    if (found == 0) {
        if (!RunSql(db, "BEGIN IMMEDIATE"))
            return LastSqliteFailure(db);
        // Another process may have made it meanwhile.
        bool made = userVersion(db) != 0;
        for (qsizetype i = 0; !made && i < creates.size() && RunSql(db, creates[i]); ++i)
            made =
                i + 1 == creates.size() &&
                RunSql(
                    db,
                    QByteArray("PRAGMA user_version=" + QByteArray::number(version)).constData());
        if (!made) {
            const SqliteFailure failure = LastSqliteFailure(db);
            RunSql(db, "ROLLBACK");
            return failure;
        }
        if (!RunSql(db, "COMMIT"))
            return LastSqliteFailure(db);
        found = userVersion(db);
    }
    if (found == version)
        return std::nullopt;
    if (found > version)
        return SqliteFailure{SQLITE_OK, QCoreApplication::translate(
                                            "SqliteFile", "它由更新版本的程序建立（格式 %1）")
                                            .arg(found)};
    return LastSqliteFailure(db);
}

bool RunSql(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteFailure LastSqliteFailure(sqlite3* db)
{
    return {sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
}
