#include "ExportPlan.h"

#include "StoredSha1s.h"
#include "links/LinkLayouts.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

ExportPlan PlanExport(const QList<WalkedFile>& files, const QString& account, const QString& folder,
                      bool refresh)
{
    ExportPlan plan;
    QList<StoreKey> keys;
    QSet<QString> seen;
    for (const WalkedFile& file : files) {
        // A file without a pick code gets no row, as in the export itself.
        const QString& pickCode = file.entry.pickCode;
        if (pickCode.isEmpty())
            continue;
        plan.files.append(file);
        if (!seen.contains(pickCode)) {
            seen.insert(pickCode);
            keys.append(StoreKeyOf(file.entry));
        }
    }
    // Opening the store would make it; a store not made yet holds nothing.
    if (!keys.isEmpty() && QFileInfo::exists(Sha1StorePath()))
        plan.storedSha1s = int(Sha1Store(Sha1StoreOrigin()).lookUp(keys).size());
    plan.pagesToFetch = int(keys.size()) - (refresh ? 0 : plan.storedSha1s);
    for (const ExtractionFile& file : ExtractionFileSet(account))
        plan.exportFiles.append(QFileInfo(QDir(folder).filePath(file.fileName)).absoluteFilePath());
    return plan;
}
