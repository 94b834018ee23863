/*
 * Turns the program's arguments into one of three actions: open the window, run a subcommand, or
 * print help, a version, a completion script or a usage error. The constructor picks a reader by
 * the first argument. Each reader adds the options it knows through addOption, parses with
 * parseOptions, then checks each value and stores it in the window or subcommand options. A failed
 * check calls fail, which records the message and sets the action to Print, and the reader returns
 * at once, so later values stay unset. print then writes that error, the version, the script or
 * the help.
 */
#include "CommandLine.h"

#include "CommandLineOptions.h"
#include "ExitCodes.h"
#include "Voice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The service is reached over HTTP or HTTPS at a host and an optional port.
bool isServiceBase(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty() && (url.path().isEmpty() || url.path() == QLatin1String("/")) &&
           !url.hasQuery();
}

QString serviceBaseError(const QString& base)
{
    return QCoreApplication::translate("CommandLine",
                                       "--service needs an address such as http://127.0.0.1:8123 "
                                       "or https://..., not \"%1\"")
        .arg(base);
}

// A path of the command line as it reads from the folder the program was started in, so that a
// later change of the working folder does not change what it names; empty stays empty.
QString absolutePath(const QString& path)
{
    // Relative paths resolve against the working folder at the time of reading, and cleanPath
    // folds . and .. away: ./out/../x read in /home/u becomes /home/u/x.
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The service's address and the certificates trusted for it, as given; a usage error or empty.
QString readServiceOptions(const QCommandLineParser& parser, const QCommandLineOption& service,
                           const QCommandLineOption& caFile, QString& base, QString& caFilePath)
{
    // base is set even when it is refused; callers act on the returned error and stop.
    base = parser.value(service);
    if (parser.isSet(service) && !isServiceBase(base))
        return serviceBaseError(base);
    caFilePath = absolutePath(parser.value(caFile));
    // The path must name a regular file that is readable now. The message shows the path as typed,
    // not the absolute one.
    if (parser.isSet(caFile) &&
        !(QFileInfo(caFilePath).isFile() && QFileInfo(caFilePath).isReadable()))
        return QCoreApplication::translate("CommandLine", "--ca-file: cannot read \"%1\"")
            .arg(parser.value(caFile));
    return {};
}

// A folder is "cid:" and a folder id, or a path of names from the root.
bool isFolderArgument(const QString& folder)
{
    // Anything that does not start with cid: is taken as a path. cid:1002 passes, while cid:,
    // cid:12a and cid:-1 are refused.
    static const QRegularExpression folderId(QStringLiteral("^cid:[0-9]+$"));
    return !folder.startsWith(QLatin1String("cid:")) || folderId.match(folder).hasMatch();
}

struct SubcommandName
{
    Subcommand command;
    const char* name;
};

// Each Subcommand value has one entry here, so the search in subcommandName always finds one.
// completion has no entry; the constructor matches it on its own.
constexpr std::array<SubcommandName, 7> SubcommandNames{{
    {Subcommand::List, "ls"},
    {Subcommand::Export, "export"},
    {Subcommand::Check, "check"},
    {Subcommand::Login, "login"},
    {Subcommand::Logout, "logout"},
    {Subcommand::LinksConvert, "links"},
    {Subcommand::History, "history"},
}};

QString subcommandName(Subcommand command)
{
    const auto named =
        std::find_if(SubcommandNames.begin(), SubcommandNames.end(),
                     [command](const SubcommandName& entry) { return entry.command == command; });
    return QLatin1String(named->name);
}

bool isFolderCommand(Subcommand command)
{
    return command == Subcommand::List || command == Subcommand::Export ||
           command == Subcommand::Check;
}

// The value of `option`, or when it is not given that of the environment variable `variable`.
QString valueOrDefault(const QCommandLineParser& parser, const QCommandLineOption& option,
                       const char* variable)
{
    // An option given empty still wins over the variable, since only isSet decides.
    return parser.isSet(option) ? parser.value(option) : qEnvironmentVariable(variable);
}

// What is wrong with `value`, given to `option`, in a sentence that names it.
QString filterValueError(const QCommandLineOption& option, const QString& value,
                         FilterProblem problem)
{
    // The option is named by its first declared name, with two dashes.
    const QString name = QStringLiteral("--") + option.names().constFirst();
    switch (problem) {
    case FilterProblem::EmptyPattern:
        return QCoreApplication::translate("CommandLine", "%1 needs a pattern, not \"%2\"")
            .arg(name, value);
    case FilterProblem::UnclosedClass:
        return QCoreApplication::translate("CommandLine",
                                           "%1: the [ in \"%2\" is never closed by a ]")
            .arg(name, value);
    case FilterProblem::NotASize:
        return QCoreApplication::translate("CommandLine",
                                           "%1 needs a size in bytes, or with K, M, G or T (such "
                                           "as 700M or 1.5G), not \"%2\"")
            .arg(name, value);
    case FilterProblem::SizeTooLarge:
        return QCoreApplication::translate("CommandLine",
                                           "%1: \"%2\" is more bytes than a file can have")
            .arg(name, value);
    // None is no problem, and it gives an empty text.
    case FilterProblem::None:
        break;
    }
    return {};
}

// Help text without the parser's own usage line, which cannot name a subcommand.
QString helpBody(const QCommandLineParser& parser)
{
    // Keeps everything after the first line break; print puts m_usage where the dropped line was.
    return parser.helpText().section(QLatin1Char('\n'), 1);
}

// How far apart two option names are: the letters to insert, remove, change or swap with a
// neighbour to turn one into the other.
qsizetype editDistance(const QString& a, const QString& b)
{
    // Three rows of the table: before and previous hold rows i-2 and i-1, and current holds row i.
    // The swaps rotate them, so no full matrix is kept.
    QList<qsizetype> before(b.size() + 1);
    QList<qsizetype> previous(b.size() + 1);
    QList<qsizetype> current(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype change = a[i - 1] == b[j - 1] ? 0 : 1;
            // Cheapest of deleting a[i-1], inserting b[j-1], or keeping or changing the letter.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // Two neighbouring letters swapped cost one step, taken from two rows back. So verison
            // to version is 1, not the 2 that two changes would cost.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    // After the last swap, previous holds row a.size(). For an empty a that is row 0, which gives
    // b.size().
    return previous[b.size()];
}

// An option name as typed on the command line.
QString dashed(const QString& name)
{
    // A one-letter name is a short option: a suggestion of v reads -v, and one of verbose reads
    // --verbose.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The program's version, as --version shows it.
QString programVersion()
{
    // QStringLiteral takes only a literal, so ZORBEL_VERSION must expand to a string literal at
    // build time.
    return QStringLiteral(ZORBEL_VERSION);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : m_parser(std::make_unique<QCommandLineParser>()),
      m_helpCommand(ProgramName + QStringLiteral(" --help"))
{
    // Single-dash words are read as long options, so -account=x means --account=x and not a
    // cluster of one-letter options.
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // value(1) is empty when only the program name is given. That matches no subcommand, so the
    // window is opened.
    const QString first = arguments.value(1);
    const auto named =
        std::find_if(SubcommandNames.begin(), SubcommandNames.end(),
                     [&first](const SubcommandName& entry) { return first == entry.name; });
    // completion is tested first because SubcommandNames has no entry for it. links and history
    // have readers of their own; the other subcommands share readSubcommandOptions.
    if (first == QLatin1String("completion"))
        readCompletionOptions(arguments);
    else if (named == SubcommandNames.end())
        readWindowOptions(arguments);
    else if (named->command == Subcommand::LinksConvert)
        readLinksOptions(arguments);
    else if (named->command == Subcommand::History)
        readHistoryOptions(arguments);
    else
        readSubcommandOptions(named->command, arguments);
}

CommandLine::~CommandLine() = default;

void CommandLine::fail(const QString& error)
{
    // Print makes print() the next step, and the non-empty m_error makes it report this message
    // instead of help.
    m_action = Action::Print;
    m_error = error;
}

void CommandLine::addOption(const QCommandLineOption& option)
{
    m_parser->addOption(option);
    // The copy kept here lets parseError and unknownOptionError look up each option's names and
    // value name.
    m_options.append(option);
}

// What the parser refused, found again in `arguments` and said in the words of the other usage
// errors: its own text is in Qt's words and Qt's catalog, not the command line's.
QString CommandLine::parseError(const QStringList& arguments) const
{
    const QStringList unknown = m_parser->unknownOptionNames();
    // Arguments are walked from index 1, past the program name, in the order given, so the first
    // option at fault is the one reported.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After -- every argument is positional.
        if (argument == QLatin1String("--"))
            break;
        // A lone - (standard input) is a value, not an option.
        if (!argument.startsWith(u'-') || argument.size() == 1)
            continue;
        // typed is the argument up to any =, such as --parallel from --parallel=9, and name drops
        // its one or two dashes.
        const QString typed = argument.section(u'=', 0, 0);
        const QString name = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
        if (unknown.contains(name))
            return unknownOptionError(typed, name);
        const auto option =
            std::find_if(m_options.begin(), m_options.end(),
                         [&name](const QCommandLineOption& o) { return o.names().contains(name); });
        if (option == m_options.end())
            continue;
        // Longer than typed means an = followed, even with nothing after it.
        const bool valueGiven = argument.size() > typed.size();
        if (option->valueName().isEmpty() && valueGiven)
            return tr("%1 takes no value, not \"%2\"").arg(typed, argument.mid(typed.size() + 1));
        // A value not given after "=" is the next argument, whatever it looks like.
        if (!option->valueName().isEmpty() && !valueGiven && ++i == arguments.size())
            return tr("%1 needs a value: %1=<%2>").arg(typed, option->valueName());
    }
    // When the walk finds nothing to restate, the parser's own text is kept.
    return m_parser->errorText();
}

// An unknown option, with the closest of the command's own when one is a slip of the keys
// away: a letter or two, fewer for short names.
QString CommandLine::unknownOptionError(const QString& typed, const QString& name) const
{
    // The reach is a third of the name's length, at most 2. --verison (7 letters) allows 2, --sah1
    // allows 1, and a name under 3 letters must match exactly once lowered.
    qsizetype best = std::min<qsizetype>(2, name.size() / 3);
    QString closest;
    for (const QCommandLineOption& option : m_options) {
        for (const QString& known : option.names()) {
            // Only the typed name is lowered, so --Version would find version at distance 0. Known
            // names are compared as declared.
            const qsizetype distance = editDistance(name.toLower(), known);
            // The first name within reach is taken, and a later one only when strictly closer, so
            // a tie keeps the option added first.
            if (distance <= best && (closest.isEmpty() || distance < best)) {
                best = distance;
                closest = known;
            }
        }
    }
    if (closest.isEmpty())
        return tr("unknown option %1").arg(typed);
    return tr("unknown option %1; did you mean %2?").arg(typed, dashed(closest));
}

// Parses `arguments` with the options added; false when that ends the reading: a usage error,
// which it records, or a request for help.
bool CommandLine::parseOptions(const QStringList& arguments)
{
    if (!m_parser->parse(arguments)) {
        fail(parseError(arguments));
        return false;
    }
    // The language is taken before the parser runs; a value it could not take is named here.
    for (const QString& language : m_parser->values(LanguageOption)) {
        // Each --lang given is checked, so a valid one does not excuse a wrong one given again.
        if (language != QLatin1String("zh") && language != QLatin1String("en")) {
            fail(tr("--lang needs zh or en, not \"%1\"").arg(language));
            return false;
        }
    }
    // A help request is no error: the action stays Print and m_error stays empty, so print() shows
    // the usage and help.
    return !m_parser->isSet(HelpOption);
}

void CommandLine::readWindowOptions(const QStringList& arguments)
{
    QCommandLineParser& parser = *m_parser;
    m_usage = tr("Usage: %1 [--service=<url>] [--ca-file=<path>] [--tour=<dir>] [--lang=zh|en]\n"
                 "       %1 ls [options] [FOLDER]\n"
                 "       %1 export [options] [FOLDER]\n"
                 "       %1 check --links=<file> [options] [FOLDER]\n"
                 "       %1 login|logout --account=<name> [options]\n"
                 "       %1 links convert [options] FILE...\n"
                 "       %1 history [options] | history show N [--to=<format>]\n"
                 "       %1 completion bash|zsh|fish\n")
                  .arg(ProgramName);
    parser.setApplicationDescription(
        tr("Browse a Zorbel cloud drive and export its files in the standard extraction "
           "format.\n\n"
           "Without a command the window opens. The commands run without a display:\n"
           "  ls      list the entries of a folder, with SHA1s on request\n"
           "  export  write the three export files of a folder, as the window's folder export "
           "does\n"
           "  check   tell which links of link files a folder holds, and which files no link "
           "names\n"
           "  login   sign in once and keep the session in the OS keyring\n"
           "  logout  remove what the keyring keeps for an account\n"
           "  links   convert link files between layouts, merge them, drop duplicates\n"
           "  history list the exports that wrote their files, or one's files as links\n"
           "  completion  print the completion script for bash, zsh or fish\n"
           "\"%1 <command> --help\" shows a command's options.")
            .arg(ProgramName));
    for (const OptionText* option : OptionsOf({}))
        addOption(*option);
    if (!parseOptions(arguments))
        return;
    // --version also leaves the action at Print; print() tests m_version before the help text.
    if (parser.isSet(VersionOption)) {
        m_version = true;
        return;
    }
    // The first argument matched no subcommand, so any positional argument here names a command
    // that does not exist.
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("unknown command \"%1\"; the commands are ls, export, check, login, logout, "
                       "links, history and completion")
                        .arg(parser.positionalArguments().first()));
    if (const QString error = readServiceOptions(parser, ServiceOption, CaFileOption,
                                                 m_window.serviceBase, m_window.caFile);
        !error.isEmpty())
        return fail(error);
    m_window.tourFolder = absolutePath(parser.value(TourOption));
    // --tour= with nothing after it is still empty after absolutePath. It is refused instead of
    // being read as no tour.
    if (parser.isSet(TourOption) && m_window.tourFolder.isEmpty())
        return fail(tr("--tour needs a folder for the screenshots"));
    m_action = Action::OpenWindow;
}

void CommandLine::readSubcommandOptions(Subcommand command, const QStringList& arguments)
{
    QCommandLineParser& parser = *m_parser;
    const QString name = subcommandName(command);
    // A usage error now points at this subcommand's own help.
    m_helpCommand = QStringLiteral("%1 %2 --help").arg(ProgramName, name);
    m_usage = tr("Usage: %1 %2 --account=<name> [options]%3\n")
                  .arg(ProgramName, name,
                       isFolderCommand(command) ? QStringLiteral(" [FOLDER]") : QString());
    for (const OptionText* option : OptionsOf(name))
        addOption(*option);
    // Dropping the subcommand word at index 1 keeps the program name first for the parser. It also
    // keeps the word out of the positional arguments, where only FOLDER belongs.
    QStringList rest = arguments;
    rest.removeAt(1);
    // Only ls, export and check get past this; login and logout take no FOLDER and none of the
    // listing options.
    if (!isFolderCommand(command))
        return readAccountCommandOptions(command, rest);
    parser.setApplicationDescription(
        command == Subcommand::List
            ? tr("Lists the entries of FOLDER on standard output: path, size in bytes,\n"
                 "size text, pick code, time, shared, and with --sha1 the SHA1.\n"
                 "A folder's path ends in \"/\".")
        : command == Subcommand::Check
            ? tr("Tells for each link of the link files, in their order, whether a file\n"
                 "of FOLDER has its SHA1 and size (names do not count): \"=\", the\n"
                 "file's path and the link's name when one has, \"-\", nothing and the\n"
                 "name when none has; with --both also \"+\" and the path of every file\n"
                 "no link names. Exits with 0 when everything matched, 3 when not.")
            : tr("Appends one section with every file of FOLDER to each of the three\n"
                 "export files of the account (<account>.txt, <account>[贴吧+IE] .txt\n"
                 "and <account>[贴吧+Chrome] .txt), exactly as the window's folder\n"
                 "export does."));
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 tr("A path of folder names from the root, such as /电影/アニメ "
                                    "(default /), or a folder id such as cid:1002."),
                                 QStringLiteral("[FOLDER]"));

    if (!parseOptions(rest))
        return;
    // The action becomes RunSubcommand only when every value passed; otherwise fail has already
    // set Print.
    if (readSubcommandValues(command))
        m_action = Action::RunSubcommand;
}

void CommandLine::readAccountCommandOptions(Subcommand command, const QStringList& arguments)
{
    QCommandLineParser& parser = *m_parser;
    parser.setApplicationDescription(
        command == Subcommand::Login
            ? tr("Signs in with the password of ZORBEL_PASSWORD or one typed on the\n"
                 "terminal, and keeps the session cookie in the OS keyring (with\n"
                 "--save-password the password too), so that ls and export need no\n"
                 "password. Exits 1 when no keyring can be used.")
            : tr("Removes the session and the password that the OS keyring keeps for the\n"
                 "account at the service; done also when it keeps none."));
    if (!parseOptions(arguments))
        return;
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("%1 takes no FOLDER, not \"%2\"")
                        .arg(subcommandName(command), parser.positionalArguments().first()));
    // --save-password counts for login only and is ignored for logout.
    m_subcommand.savePassword = command == Subcommand::Login && parser.isSet(SavePasswordOption);
    if (readAccountAndService(command))
        m_action = Action::RunSubcommand;
}

bool CommandLine::readAccountAndService(Subcommand command)
{
    const QCommandLineParser& parser = *m_parser;
    SubcommandOptions& options = m_subcommand;
    options.command = command;
    // --account= gives an empty account and fails here even when the variable is set.
    options.account = valueOrDefault(parser, AccountOption, AccountVariable);
    if (options.account.isEmpty()) {
        fail(tr("%1 needs --account=<name> (or the environment variable %2)")
                 .arg(subcommandName(command), QLatin1String(AccountVariable)));
        return false;
    }
    if (const QString error = readServiceOptions(parser, ServiceOption, CaFileOption,
                                                 options.serviceBase, options.caFile);
        !error.isEmpty()) {
        fail(error);
        return false;
    }
    // The variable is read only when --service is absent, and it is checked in the same way. Its
    // error is prefixed with the variable's name, since no option was typed.
    if (!parser.isSet(ServiceOption) && qEnvironmentVariableIsSet(ServiceVariable)) {
        options.serviceBase = qEnvironmentVariable(ServiceVariable);
        if (!isServiceBase(options.serviceBase)) {
            fail(QStringLiteral("%1: ").arg(QLatin1String(ServiceVariable)) +
                 serviceBaseError(options.serviceBase));
            return false;
        }
    }
    return true;
}

bool CommandLine::readSubcommandValues(Subcommand command)
{
    const QCommandLineParser& parser = *m_parser;
    SubcommandOptions& options = m_subcommand;
    if (!readAccountAndService(command))
        return false;

    bool isNumber = false;
    // toInt fails on text such as 4x or on an empty value, leaving isNumber false. The number must
    // also lie from 1 to RequestsInFlightLimit.
    options.parallel = parser.value(ParallelOption).toInt(&isNumber);
    if (!isNumber || options.parallel < 1 || options.parallel > RequestsInFlightLimit) {
        fail(tr("--parallel needs a number from 1 to %1, not \"%2\"")
                 .arg(RequestsInFlightLimit)
                 .arg(parser.value(ParallelOption)));
        return false;
    }

    // Without --rate the field keeps 0, which means no limit.
    if (parser.isSet(RateOption)) {
        const QString rate = parser.value(RateOption);
        options.rate = rate.toDouble(&isNumber);
        if (!isNumber || !std::isfinite(options.rate) || options.rate <= 0) {
            fail(tr("--rate needs a positive number of requests per second, not \"%1\"").arg(rate));
            return false;
        }
    }

    const QString sort = parser.value(SortOption);
    // The sort text must equal one of the listed names exactly. The matched entry supplies the
    // listing's order value.
    const auto choice = std::find_if(CommandLineSorts().begin(), CommandLineSorts().end(),
                                     [&](const CommandLineSort& c) { return sort == c.name; });
    if (choice == CommandLineSorts().end()) {
        fail(tr("--sort needs name, size or time, with or without -asc, not \"%1\"").arg(sort));
        return false;
    }
    options.sortOrder = choice->order;

    // export always writes TSV, so its --format is never read.
    if (!readOutputFormat(command != Subcommand::Export ? parser.value(FormatOption)
                                                        : QStringLiteral("tsv")))
        return false;

    options.recursive = parser.isSet(RecursiveOption);
    // Only ls asks for the SHA1 column; for export and check the flag is dropped.
    options.sha1 = command == Subcommand::List && parser.isSet(Sha1Option);
    if (command == Subcommand::Check) {
        options.links.files = parser.values(LinksOption);
        // Each --links must name a file. --links= gives an empty entry and fails just like giving
        // no --links at all.
        if (options.links.files.isEmpty() || options.links.files.contains(QString())) {
            fail(tr("check needs --links=<file> for each link file (- for standard input)"));
            return false;
        }
        options.both = parser.isSet(BothOption);
    }
    options.quiet = parser.isSet(QuietOption);
    options.keepGoing = parser.isSet(KeepGoingOption);
    options.refresh = parser.isSet(RefreshOption);
    options.onlyNew = command == Subcommand::Export && parser.isSet(NewOption);
    if (command == Subcommand::Export) {
        options.dryRun = parser.isSet(DryRunOption);
        // --out= is refused, while leaving --out out means the working folder.
        options.outFolder = absolutePath(parser.value(OutOption));
        if (parser.isSet(OutOption) && options.outFolder.isEmpty()) {
            fail(tr("--out needs a folder"));
            return false;
        }
    }

    if (!readFilter() || !readProgressStyle())
        return false;

    const QStringList positional = parser.positionalArguments();
    // Every positional argument is listed in the error, quoted and joined.
    if (positional.size() > 1) {
        fail(tr("one FOLDER at most, not %1: \"%2\"")
                 .arg(positional.size())
                 .arg(positional.join(QStringLiteral("\" \""))));
        return false;
    }
    // With no FOLDER, the default / from SubcommandOptions stays.
    if (!positional.isEmpty())
        options.folder = positional.first();
    // The default / is checked too, and it passes as a path.
    if (!isFolderArgument(options.folder)) {
        fail(tr("\"%1\" is no folder id: write cid: and the folder's digits, such as cid:1002")
                 .arg(options.folder));
        return false;
    }
    return true;
}

bool CommandLine::readFilter()
{
    const QCommandLineParser& parser = *m_parser;
    ExportFilter& filter = m_subcommand.filter;
    FilterProblem problem = FilterProblem::None;
    // Includes and excludes are parsed in the same way. The first pattern that ParseGlob refuses
    // stops the reading, with the problem it reports.
    for (const auto& [option, globs] : {std::pair(&IncludeOption, &filter.includes),
                                        std::pair(&ExcludeOption, &filter.excludes)}) {
        for (const QString& text : parser.values(*option)) {
            const std::optional<PathGlob> glob = ParseGlob(text, problem);
            if (!glob) {
                fail(filterValueError(*option, text, problem));
                return false;
            }
            globs->append(*glob);
        }
    }
    // A bound is parsed only when its option is given, so an unset bound stays empty and sets no
    // limit.
    for (const auto& [option, bound] :
         {std::pair(&MinSizeOption, &filter.minSize), std::pair(&MaxSizeOption, &filter.maxSize)}) {
        if (!parser.isSet(*option))
            continue;
        *bound = ParseSize(parser.value(*option), problem);
        if (!*bound) {
            fail(filterValueError(*option, parser.value(*option), problem));
            return false;
        }
    }
    // The bounds are compared after parsing, so --min-size=1G against --max-size=700M is caught
    // although the texts differ. The message repeats both as typed.
    if (filter.minSize && filter.maxSize && *filter.minSize > *filter.maxSize) {
        fail(tr("--min-size=%1 is above --max-size=%2, so no file could be taken")
                 .arg(parser.value(MinSizeOption), parser.value(MaxSizeOption)));
        return false;
    }
    if (!parser.isSet(MaxDepthOption))
        return true;
    const QString depthText = parser.value(MaxDepthOption);
    bool isNumber = false;
    // 0 is allowed. A negative or non-numeric depth is refused before --recursive is checked.
    const int depth = depthText.toInt(&isNumber);
    if (!isNumber || depth < 0) {
        fail(tr("--max-depth needs a number of folders, 0 or more, not \"%1\"").arg(depthText));
        return false;
    }
    // A depth limit without --recursive is refused, not ignored.
    if (!parser.isSet(RecursiveOption)) {
        fail(tr("--max-depth=%1 needs --recursive").arg(depthText));
        return false;
    }
    filter.maxDepth = depth;
    return true;
}

bool CommandLine::readOutputFormat(const QString& format)
{
    if (format != QLatin1String("tsv") && format != QLatin1String("json")) {
        fail(tr("--format needs tsv or json, not \"%1\"").arg(format));
        return false;
    }
    m_subcommand.format = format == QLatin1String("json") ? OutputFormat::Json : OutputFormat::Tsv;
    return true;
}

bool CommandLine::readProgressStyle()
{
    const QString style = m_parser->value(ProgressOption);
    // The style must be one of the words ProgressOption lists. Only json turns on JSON progress.
    if (!ProgressOption.words().contains(style)) {
        fail(tr("--progress needs line or json, not \"%1\"").arg(style));
        return false;
    }
    m_subcommand.jsonProgress = style == QLatin1String("json");
    return true;
}

int CommandLine::print() const
{
    // A usage error comes first, followed by the command that shows the matching help, and the
    // result is UsageExitCode.
    if (!m_error.isEmpty()) {
        Say(m_error);
        Say(tr("\"%1\" shows how to use it.").arg(m_helpCommand));
        return UsageExitCode;
    }
    QTextStream out(stdout);
    // The version wins over a completion script, which wins over help. Each goes to standard
    // output and gives 0.
    if (m_version)
        out << ProgramName << ' ' << programVersion() << '\n';
    else if (!m_script.isEmpty())
        out << m_script;
    else
        out << m_usage << helpBody(*m_parser);
    return 0;
}
