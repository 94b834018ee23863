// The command line of `completion`, which prints a script for the shell and reaches no service.
#include "CommandLine.h"
#include "CommandLineOptions.h"
#include "Completion.h"

void CommandLine::readCompletionOptions(const QStringList& arguments)
{
    m_helpCommand = QStringLiteral("%1 completion --help").arg(ProgramName);
    // The shell names come from CompletionShellNames, so the usage, the help and the error below
    // all list the same shells.
    m_usage = tr("Usage: %1 completion %2\n").arg(ProgramName, CompletionShellNames().join(u'|'));
    m_parser->setApplicationDescription(
        tr("Prints the script that completes the commands, options and their values in\n"
           "the shell named. Load it with source, or put it where the shell looks for\n"
           "completions (the Debian package puts all three there)."));
    for (const OptionText* option : OptionsOf(QStringLiteral("completion")))
        addOption(*option);
    m_parser->addPositionalArgument(QStringLiteral("SHELL"),
                                    tr("The shell: %1.").arg(CompletionShellNames().join(u", ")),
                                    CompletionShellNames().join(u'|'));
    // Drops the word completion so that the parser sees the shell name as its only positional
    // argument: prog completion bash becomes prog bash.
    QStringList rest = arguments;
    rest.removeAt(1);
    if (!parseOptions(rest))
        return;
    const QStringList shells = m_parser->positionalArguments();
    // No shell, two shells, or a name that CompletionScript gives no script for all leave m_script
    // empty and end in the one failure below; prog completion on its own reports the empty name
    // "".
    m_script = shells.size() == 1 ? CompletionScript(shells.first()) : QString();
    if (m_script.isEmpty())
        fail(tr("completion needs one of %1, not \"%2\"")
                 .arg(CompletionShellNames().join(QStringLiteral(", ")),
                      shells.join(QStringLiteral(" "))));
}
