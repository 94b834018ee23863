/*
 * Picks the rows an export writes, skipping unticked rows, rows without a pick code and any pick
 * code in the left-out set.
 */
#include "ExportedRows.h"

QList<ExportRow> ExportedRows(const FileList& list, const QSet<QString>& leftOut)
{
    QList<ExportRow> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString pickCode = list.text(row, Column::PickCode);
        if (!list.isTicked(row) || pickCode.isEmpty() || leftOut.contains(pickCode))
            continue;
        rows.append({list.text(row, Column::Name), list.text(row, Column::Size), pickCode,
                     list.text(row, Column::StandardForm)});
    }
    return rows;
}
