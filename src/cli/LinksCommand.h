#pragma once

#include "CommandLine.h"
#include "links/LinkReader.h"

/** Runs `links convert`: reads every file of `options.links` in order (each refused line said
 *  on standard error as "FILE:LINE: REASON") and writes one list of their links, with only the
 *  first of each SHA1 and size when deduplicating, to standard output or a new file; then a
 *  summary line on standard error unless quiet. Returns the exit code: 0 done; 3 done, but a
 *  line was refused or a file could not be read; 1 nothing could be read, the output file
 *  exists (without force) or cannot be written. */
int RunLinksConvert(const SubcommandOptions& options);

/** Says on standard error that `line` was refused: "FILE:LINE: REASON", or in JSON style a
 *  "skipped" event with its line. */
void SayRefusedLine(const RefusedLine& line);
