/*
 * Says a problem on standard error, then returns the given exit code.
 */
#include "ExitCodes.h"

#include "Voice.h"

int ReportProblem(const QString& problem, int exitCode)
{
    Say(problem);
    return exitCode;
}
