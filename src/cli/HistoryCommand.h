#pragma once

#include "CommandLine.h"

/** Runs `history`: lists the exports the history holds (those of `options.account` alone unless
 *  it is empty) on standard output, as TSV with a header line or as JSON; or with
 *  `options.history.shownRun` writes that export's files as links in `options.history.format`.
 *  Returns the exit code: 0 done; 1 no such export, an unusable history (said on standard
 *  error) or standard output could not be written. */
int RunHistory(const SubcommandOptions& options);
