#pragma once

#include "browser/FileList.h"
#include "links/LinkLayouts.h"

#include <QList>
#include <QSet>
#include <QString>

/** The rows that an export writes, in list order: ticked rows with a pick code (so no folder)
 *  that is not in `leftOut`. */
QList<ExportRow> ExportedRows(const FileList& list, const QSet<QString>& leftOut = {});
