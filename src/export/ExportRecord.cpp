/*
 * Records export runs in the export history and reads back the pick codes that earlier runs of an
 * account wrote, both under the SHA1 store's origin.
 */
#include "ExportRecord.h"

#include "ExtractionFiles.h"
#include "StoredSha1s.h"
#include "history/ExportHistory.h"

#include <QFileInfo>

namespace {

// A row's standard form is "SHA1#size#name"; its name may hold "#" too.
SharedFile sharedFileOf(const ExportRow& row)
{
    // section(2) keeps everything from the third field on, so "abc#12#a#b" gives SHA1 "ABC", size
    // 12 and name "a#b"; a size that is not a number gives 0.
    return {row.pickCode, row.standardForm.section(u'#', 0, 0).toUpper(),
            row.standardForm.section(u'#', 1, 1).toLongLong(), row.name,
            row.standardForm.section(u'#', 2)};
}

} // namespace

void RecordExport(const QString& account, const QString& shownFolder, const QString& outputFolder,
                  const QList<ExportRow>& rows)
{
    ExportRun run;
    run.time = QDateTime::currentDateTimeUtc();
    run.account = account;
    run.origin = Sha1StoreOrigin();
    run.folder = shownFolder;
    run.outputFolder = QFileInfo(PlainExportFile(account, outputFolder)).path();
    run.rows = int(rows.size());
    for (const ExportRow& row : rows)
        run.files.append(sharedFileOf(row));
    ExportHistory().record(run);
}

QSet<QString> ExportedBefore(const QString& account)
{
    return ExportHistory().pickCodesExported(account, Sha1StoreOrigin());
}
