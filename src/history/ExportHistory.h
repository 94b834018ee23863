#pragma once

#include "ExportRun.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

struct sqlite3;

/** The lasting record of what was exported: every run and its files, in the SQLite file
 *  ExportHistoryPath() names. It is the user's data, kept apart from the SHA1 store, which is a
 *  cache. One is opened for an operation and let go at its end. A history that cannot be opened,
 *  read or written (unreadable, locked past a time-out, corrupt, full, made by a newer program)
 *  says so once per file and process through the current Desktop and from then on finds nothing
 *  and keeps nothing: it never stops an export. Several processes may use one file at once. */
class ExportHistory
{
public:
    /** The schema this program reads and writes, kept in the file's "user_version". */
    static constexpr int SchemaVersion = 1;

    /** The file is opened when first needed, its folder (0700) and the file (0600) made. */
    ExportHistory();
    ~ExportHistory();
    ExportHistory(const ExportHistory&) = delete;
    ExportHistory& operator=(const ExportHistory&) = delete;

    /** Keeps `run` and its files in one transaction; its number is given here. False when the
     *  history is unusable (said once), and then nothing of it is kept. */
    bool record(const ExportRun& run);

    /** The runs, oldest first, without their files; those of `account` alone unless empty. */
    QList<ExportRun> runs(const QString& account = {});

    /** Run `number` with its files in the order written; nothing when there is no such run. */
    std::optional<ExportRun> run(qint64 number);

    /** The pick codes that runs of `account` at the service `origin` exported; none when the
     *  history is unusable. */
    QSet<QString> pickCodesExported(const QString& account, const QString& origin);

    /** Whether it could not be used. */
    bool failed() const { return m_failed; }

private:
    bool ready();
    void giveUp(const QString& reason);

    QString m_path;
    sqlite3* m_db = nullptr;
    bool m_failed = false;
};

/** The history's file: "history.sqlite" in the folder "zorbel-extract" of the data folder that
 *  XDG_DATA_HOME names now (~/.local/share when it is unset or not absolute). */
QString ExportHistoryPath();
