#pragma once

#include "CommandLine.h"
#include "export/LinkCheck.h"
#include "links/LinkReader.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <optional>

/** Reads the link files of `check` in order, saying each refused line on standard error as
 *  `links convert` does; nothing, after saying why, when a file cannot be read. */
std::optional<LinkReading> ReadCheckInput(const QStringList& files);

/** What `check` writes for `entries`, UTF-8. TSV: "=", the path and the link's name for a link
 *  found; "-", nothing and the name for one missing; "+" and the path for an unlinked file;
 *  tabs between them and a line break after each, every field on one line. JSON: one array of
 *  objects state ("found", "missing", "unlinked"), path, name, sha1 and size, with null where
 *  there is nothing to say. */
QByteArray FormatCheck(const QList<CheckedEntry>& entries, OutputFormat format);

/** How many of `entries` are found, missing and unlinked, for the summary that a run in JSON
 *  style ends with. */
QJsonObject CheckSummary(const QList<CheckedEntry>& entries);
