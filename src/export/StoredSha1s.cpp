#include "StoredSha1s.h"

#include "LinkResolution.h"
#include "service/Endpoints.h"
#include "text/NumberText.h"

QString Sha1StoreOrigin()
{
    return MainSiteAddress();
}

StoreKey StoreKeyOf(const DriveEntry& file)
{
    return {file.pickCode, file.wholeSize().value_or(-1)};
}

StoreKey StoreKeyOfRow(const FileList& list, int row)
{
    // The list holds texts alone. A standard form is "#", the size as sent, "#" and the name,
    // after the SHA1 once known; the size is read as a listing's is.
    const QString size = list.text(row, Column::StandardForm).section(u'#', 1, 1);
    return {list.text(row, Column::PickCode), WholeNumber(StrictNumber(size)).value_or(-1)};
}

QList<int> ResolveRowsFromStore(FileList& list, const QList<int>& rows, Sha1Store& store)
{
    QList<StoreKey> keys;
    for (const int row : rows)
        keys.append(StoreKeyOfRow(list, row));
    const QHash<QString, QString> stored = store.lookUp(keys);
    QList<int> unresolved;
    list.updateRows([&] {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString sha1 = stored.value(keys[i].pickCode);
            if (sha1.isEmpty())
                unresolved.append(rows[i]);
            else
                ResolveRowSha1(list, rows[i], sha1);
        }
    });
    return unresolved;
}
