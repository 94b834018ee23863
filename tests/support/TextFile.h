#pragma once

#include <QString>

/** Writes `text` as UTF-8 to the file at `path`, replacing it; `path`, or an empty text when the
 *  file could not be written. */
QString WriteUtf8File(const QString& path, const QString& text);
