#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// What the program's SQLite files share: the SHA1 store and the export history are each one
// owner-only file in write-ahead-log mode, shared by processes, with a schema version in
// "user_version".

/** Why a file could not be used: SQLite's result code (0, SQLITE_OK, for a failure outside
 *  SQLite; SQLITE_FULL when the file could not even be made for want of room) and its words. */
struct SqliteFailure
{
    int code = 0;
    QString text;
};

/** One prepared statement, finalised when it goes. */
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /** Whether it was prepared. */
    bool prepared() const { return m_code == 0; }
    sqlite3_stmt* get() const { return m_stmt; }

    void bindText(int place, const QString& text);
    void bindInt64(int place, qint64 value);
    /** The text of column `column` of the current row. */
    QString text(int column) const;
    qint64 int64(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_code = 0;
};

/** The file `name` in the folder "zorbel-extract" of the folder the environment variable
 *  `variable` names now (`fallback` below the home folder when it is unset or not absolute). */
QString XdgProgramFile(const char* variable, QStringView fallback, QStringView name);

/** Opens the SQLite file `path`, its folder (mode 0700) and the file (0600) made if missing,
 *  and waits up to a few seconds for another process's write. Null, with why not in `failure`,
 *  when it cannot. */
sqlite3* OpenSqliteFile(const QString& path, SqliteFailure& failure);

/** Readies an open file for this program's schema `version`: write-ahead log, and, when the file
 *  is new, the tables `creates` make and the version, in one transaction. Empty when the file
 *  holds that schema; else why not (a newer program's schema included). */
std::optional<SqliteFailure> PrepareSqliteSchema(sqlite3* db, int version,
                                                 const QList<const char*>& creates);

/** Runs `sql`; whether it succeeded. */
bool RunSql(sqlite3* db, const char* sql);

/** The last failure on `db`, as SQLite gives it. */
SqliteFailure LastSqliteFailure(sqlite3* db);
