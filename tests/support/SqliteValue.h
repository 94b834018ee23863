#pragma once

#include <QString>

/** The first column of the first row `sql` gives on the SQLite file at `path`, opened read-only
 *  beside whatever else uses it; empty when there is none or the file cannot be read. */
QString SqliteValue(const QString& path, const char* sql);
