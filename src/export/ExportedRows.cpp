#include "ExportedRows.h"

QList<ExportRow> ExportedRows(const FileList& list)
{
    QList<ExportRow> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString pickCode = list.text(row, Column::PickCode);
        if (!list.isTicked(row) || pickCode.isEmpty())
            continue;
        rows.append({list.text(row, Column::Name), list.text(row, Column::Size), pickCode,
                     list.text(row, Column::StandardForm)});
    }
    return rows;
}
