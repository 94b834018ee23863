// The command line of `history`, kept apart from the commands that reach the service.
#include "CommandLine.h"
#include "CommandLineOptions.h"
#include "history/ExportHistory.h"

#include <QDir>

namespace {

// The two forms' entries in CommandTable().
const QString ListForm = QStringLiteral("history");
const QString ShowForm = QStringLiteral("history show");

} // namespace

// Sets up the parser for either form of history and parses, then checks the options against the
// form that the positional words pick: with none it lists, with show N it writes links. Either way
// it ends by asking for the History subcommand.
void CommandLine::readHistoryOptions(const QStringList& arguments)
{
    QCommandLineParser& parser = *m_parser;
    m_helpCommand = QStringLiteral("%1 history --help").arg(ProgramName);
    m_usage = tr("Usage: %1 history [--account=<name>] [--format=tsv|json]\n"
                 "       %1 history show N [--to=<format>]\n")
                  .arg(ProgramName);
    parser.setApplicationDescription(
        tr("Lists the exports that wrote their files, oldest first: number, time\n"
           "(UTC), account, folder, rows and the export files' folder. \"history\n"
           "show N\" writes the files of export N as links, in any format of links\n"
           "convert. The history lies in %1.")
            .arg(QDir::toNativeSeparators(ExportHistoryPath())));
    // Both forms know the options of both, so that one given to the other form is named as
    // such; the help lists the form's own.
    const bool show = arguments.mid(2).contains(QLatin1String("show"));
    const QList<const OptionText*>& own = OptionsOf(show ? ShowForm : ListForm);
    for (const OptionText* option : own)
        addOption(*option);
    // Help and Language are in both lists as the same pointers, so they are skipped here rather
    // than added twice.
    for (const OptionText* option : OptionsOf(show ? ListForm : ShowForm)) {
        if (own.contains(option))
            continue;
        QCommandLineOption other = *option;
        other.setFlags(QCommandLineOption::HiddenFromHelp);
        addOption(other);
    }
    // Named here only so that the help shows [show N]; the positional words are read after
    // parsing.
    parser.addPositionalArgument(QStringLiteral("show"), tr("Write the files of export N."),
                                 QStringLiteral("[show N]"));
    QStringList rest = arguments;
    // Drops the word history, so show and N reach the parser as positional arguments.
    rest.removeAt(1);
    if (!parseOptions(rest))
        return;

    SubcommandOptions& options = m_subcommand;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        // The parser knows --to only through its hidden copy, so it accepts it here; the list form
        // then refuses it.
        if (parser.isSet(ToOption))
            return fail(tr("--to goes with history show N"));
        if (!readOutputFormat(parser.value(FormatOption)))
            return;
        options.account = parser.value(HistoryAccountOption);
        // An absent --account leaves the name empty, meaning every account; an explicit empty one,
        // --account=, is an error.
        if (parser.isSet(HistoryAccountOption) && options.account.isEmpty())
            return fail(tr("--account needs a name"));
    } else {
        if (positional.first() != QLatin1String("show"))
            return fail(tr("unknown command \"history %1\"; history has the command show")
                            .arg(positional.first()));
        if (parser.isSet(FormatOption) || parser.isSet(HistoryAccountOption))
            return fail(tr("history show N takes --to=<format>, not --format or --account"));
        bool isNumber = false;
        // value(1) is an empty string when N is missing, which leaves isNumber false.
        const qint64 run = positional.value(1).toLongLong(&isNumber);
        // history show 0 fails on run < 1, and history show 2 3 fails on a size of 3.
        if (positional.size() != 2 || !isNumber || run < 1)
            return fail(tr("history show needs one export number N, 1 or more, as history "
                           "lists them"));
        const std::optional<LinkFormat> format = readLinkFormat();
        if (!format)
            return;
        options.history = {run, *format};
    }
    options.command = Subcommand::History;
    m_action = Action::RunSubcommand;
}
