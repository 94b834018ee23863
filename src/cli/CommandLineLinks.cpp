// The command line of `links`, kept apart from the commands that reach the service.
#include "CommandLine.h"
#include "CommandLineOptions.h"

namespace {

// Lets links --help and links -h reach the parser, which prints the help, instead of being taken
// for an unknown command.
bool isHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

} // namespace

// Shared with history show. Maps --to, whose default is lines, to a LinkFormat, and on failure
// reports the names it knows, so a caller only has to return on an empty result.
std::optional<LinkFormat> CommandLine::readLinkFormat()
{
    const QString name = m_parser->value(ToOption);
    const std::optional<LinkFormat> format = LinkFormatNamed(name);
    if (!format)
        fail(tr("--to needs one of %1, not \"%2\"")
                 .arg(LinkFormatNames().join(QStringLiteral(", ")), name));
    return format;
}

void CommandLine::readLinksOptions(const QStringList& arguments)
{
    QCommandLineParser& parser = *m_parser;
    m_helpCommand = QStringLiteral("%1 links convert --help").arg(ProgramName);
    // value(2) is empty when nothing follows links, which gives the message that asks for a
    // command.
    const QString action = arguments.value(2);
    const bool convert = action == QLatin1String("convert");
    if (!convert && !isHelp(action)) {
        return fail(
            action.isEmpty()
                ? tr("links needs a command: convert")
                : tr("unknown command \"links %1\"; links has the command convert").arg(action));
    }
    m_usage = tr("Usage: %1 links convert [options] FILE...\n").arg(ProgramName);
    parser.setApplicationDescription(
        tr("Reads link files in order and writes their links as one list. A link file\n"
           "is one of the export files, in any of its layouts and with any number of\n"
           "sections, or any text with lines SHA1#size#name in it; UTF-8 or GBK.\n"
           "A line that looks like a link but is not one is named on standard error\n"
           "as FILE:LINE: REASON, and the rest is still read. Exits with 3 when a\n"
           "line was refused or a file could not be read, with 1 when none could."));
    for (const OptionText* option : OptionsOf(QStringLiteral("links convert")))
        addOption(*option);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 tr("A link file to read; - reads standard input."),
                                 QStringLiteral("FILE..."));
    QStringList rest = arguments;
    // Removes links convert, or only links in the help form: prog links convert a.txt becomes prog
    // a.txt, and prog links -h becomes prog -h.
    rest.remove(1, convert ? 2 : 1);
    if (!parseOptions(rest))
        return;

    LinksOptions& links = m_subcommand.links;
    const std::optional<LinkFormat> format = readLinkFormat();
    if (!format)
        return;
    links.format = *format;
    links.files = parser.positionalArguments();
    if (links.files.isEmpty())
        return fail(tr("links convert needs a FILE to read (- for standard input)"));
    links.outFile = parser.value(OutFileOption);
    // --out= with no name is refused; an absent --out leaves outFile empty, so the list goes to
    // standard output.
    if (parser.isSet(OutFileOption) && links.outFile.isEmpty())
        return fail(tr("--out needs a file name"));
    links.force = parser.isSet(ForceOption);
    // --force has a meaning only with --out, since without it nothing is written to a file.
    if (links.force && links.outFile.isEmpty())
        return fail(tr("--force goes with --out=<file>"));
    links.dedupe = parser.isSet(DedupeOption);
    // readProgressStyle reports its own failure, as readLinkFormat does.
    if (!readProgressStyle())
        return;
    // The quiet of links convert is SummaryQuietOption, which hides the summary line, not
    // progress.
    m_subcommand.quiet = parser.isSet(SummaryQuietOption);
    m_subcommand.command = Subcommand::LinksConvert;
    m_action = Action::RunSubcommand;
}
