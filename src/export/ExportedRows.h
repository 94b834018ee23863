#pragma once

#include "browser/FileList.h"
#include "links/LinkLayouts.h"

#include <QList>

/** The rows that an export writes, in list order: ticked rows with a pick code (so no folder). */
QList<ExportRow> ExportedRows(const FileList& list);
