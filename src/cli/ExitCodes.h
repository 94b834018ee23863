#pragma once

#include <QString>

/** Exit codes of the commands besides 0. */
inline constexpr int FailedExitCode = 1;
inline constexpr int UsageExitCode = 2;
/** Done with --keep-going, but something was left out. */
inline constexpr int SomethingSkippedExitCode = 3;
/** Stopped by SIGINT, as shells report it. */
inline constexpr int InterruptedExitCode = 130;

/** Says `problem` on standard error in the command line's voice (Voice.h); returns `exitCode`. */
int ReportProblem(const QString& problem, int exitCode = FailedExitCode);
