/*
 * Reads one text value through its own read-only SQLite connection and closes that connection on
 * every path.
 */
#include "SqliteValue.h"

#include <QFile>
#include <sqlite3.h>

QString SqliteValue(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QString value;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // Closed even when opening fails, since SQLite may still hand out a handle that must be
    // released.
    sqlite3_close(db);
    return value;
}
