#pragma once

#include "links/LinkLayouts.h"

#include <QList>
#include <QSet>
#include <QString>

// The export history as the exports use it: every export that wrote its files records them,
// and "only new files" leaves out what an earlier export of the account wrote.

/** Records in the export history that `rows` of `account` at the service were written, now,
 *  from the drive folder `shownFolder` into the export files in `outputFolder` (empty: the
 *  working folder). An unusable history is said once and stops nothing. */
void RecordExport(const QString& account, const QString& shownFolder, const QString& outputFolder,
                  const QList<ExportRow>& rows);

/** The pick codes that earlier exports of `account` at the service wrote: what "only new files"
 *  leaves out. None when the history is unusable (said once). */
QSet<QString> ExportedBefore(const QString& account);
