#pragma once

#include "links/LinkLayouts.h"

#include <QList>
#include <QString>
#include <optional>

/** How an export ended. Every ending other than Written has left the files as it found them. */
enum class ExportOutcome
{
    Written,         // each of the three files received one section
    NoAccount,       // the account text is empty: nothing done, nothing shown
    UnusableAccount, // the account cannot name files: message "错误" shown, no request
    FetchFailed,     // a page could not be fetched or read: one message shown (or none for an
                     // empty download page)
    Cancelled,       // the user cancelled while pages were being fetched
    WriteFailed,     // a file could not be opened or written: message "错误" shown
};

/** Nothing when `account` can name the three export files; otherwise how an export for it
 *  ends: NoAccount for an empty one (nothing shown), UnusableAccount after telling the user. */
std::optional<ExportOutcome> RefuseAccount(const QString& account);

/** Appends one section of `rows` to each of the three export files of `account` in `folder`
 *  (empty: the working folder), each built in memory first and written with one write, in GBK
 *  with GB18030 for what GBK lacks. The three are one unit: when one cannot be opened or
 *  written, every file is put back as it was (cut back to its old end, or removed when this
 *  export made it) and a message ("错误", warning icon) names the file and the cause in the
 *  run's language: for a full disk, the folder whose disk it is. */
ExportOutcome AppendExtractionSections(const QString& account, const QList<ExportRow>& rows,
                                       const QString& folder = {});

/** The closing words of a message about an export that stopped before writing anything. */
QString NothingWrittenText();

/** The absolute path of the plain export file of `account` in `folder` (empty: the working
 *  folder). */
QString PlainExportFile(const QString& account, const QString& folder = {});
