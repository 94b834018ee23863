/*
 * Defines every option of the window and the commands once, as an OptionText whose help text is a
 * function, so the text is translated only when CommandLine turns the option into a
 * QCommandLineOption, after the translations are installed. CommandTable gathers pointers to these
 * constants into one list per command, in help order, and says what its positional arguments are.
 * OptionsOf finds a command's list by its name, and each command's reader adds those options to
 * its parser. The word functions in the anonymous namespace give the values a shell may complete
 * for options of kind Word. CommandLineSorts pairs each word of --sort with the listing order it
 * stands for, and the sort words are drawn from that table.
 */
#include "CommandLineOptions.h"

#include "Completion.h"
#include "browser/ListingQuery.h"
#include "history/ExportHistory.h"
#include "links/LinkWriter.h"
#include "platform/HttpTransport.h"
#include "store/Sha1Store.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace {

// The values that --lang takes, offered to a shell's completion; they are the two that
// LanguageOption's help names.
QStringList languageNames()
{
    return {QStringLiteral("zh"), QStringLiteral("en")};
}

// Taken from CommandLineSorts, so the words completed for --sort are always the ones the sort
// table knows; a row added there adds a word here.
QStringList sortWords()
{
    QStringList names;
    for (const CommandLineSort& choice : CommandLineSorts())
        names.append(choice.name);
    return names;
}

// Shared by FormatOption and CheckFormatOption, whose help texts differ but whose values do not.
QStringList formatNames()
{
    return {QStringLiteral("tsv"), QStringLiteral("json")};
}

// The styles that --progress takes; the default, line, comes first.
QStringList progressNames()
{
    return {QStringLiteral("line"), QStringLiteral("json")};
}

} // namespace

// Its default value is left empty: the environment variable and keyring fallbacks that its help
// names are not part of the option, so the parser's value is empty when --account is absent.
const OptionText AccountOption{
    {QStringLiteral("account")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "The account to sign in with (required; default: the environment variable "
            "ZORBEL_ACCOUNT). The password comes from the environment variable ZORBEL_PASSWORD; "
            "without it ls and export use the session that login kept in the keyring, else the "
            "password is asked for on the terminal.");
    },
    QStringLiteral("name")};
// Listed by the window's entry as well as by every command that signs in.
const OptionText ServiceOption{
    {QStringLiteral("service")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Talk to the service at <url> (e.g. http://127.0.0.1:8123 or https://...) instead of "
            "the built-in hosts (default for the commands: the environment variable "
            "ZORBEL_SERVICE).");
    },
    QStringLiteral("url")};
// A switch with no value name, so the parser takes no value after it; only login lists it.
const OptionText SavePasswordOption{
    {QStringLiteral("save-password")}, [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Keep the password in the keyring too, so that a session the service "
            "ends is renewed without asking; without it a kept password is removed.");
    }};
// Kind File lets a shell complete a local path; the empty braces keep the default value empty so
// that valueKind can be given after it.
const OptionText CaFileOption{
    {QStringLiteral("ca-file")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Trust the certificates in the PEM file <path> for https, besides the system's.");
    },
    QStringLiteral("path"),
    {},
    ValueKind::File};
// Of kind Word with languageNames, so a shell completes zh or en; it has no default value, because
// the fallbacks in its help lie outside the option.
const OptionText LanguageOption{
    {QStringLiteral("lang")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Speak <lang>: zh for Chinese, en for English (default: the language that LANGUAGE, "
            "LC_ALL, LC_MESSAGES or LANG names first, else English for the commands and Chinese "
            "for the window).");
    },
    QStringLiteral("lang"),
    {},
    ValueKind::Word,
    languageNames};
// A switch of ls, export and check; MaxDepthOption's help depends on it.
const OptionText RecursiveOption{{QStringLiteral("recursive")}, [] {
                                     return QCoreApplication::translate(
                                         "CommandLineOptions",
                                         "Include every subfolder, depth first.");
                                 }};
// The help is built from two constants: %1 takes RequestsInFlightLimit and %2 MaxRequestsInFlight.
// The default value is MaxRequestsInFlight as text, so the default the help shows is the value the
// parser returns when --parallel is absent.
const OptionText ParallelOption{
    {QStringLiteral("parallel")},
    [] {
        return QCoreApplication::translate(
                   "CommandLineOptions",
                   "Keep up to <n> requests in flight at once, 1 to %1 (default %2); fewer, for a "
                   "while, after the service answers 429 or 503.")
            .arg(RequestsInFlightLimit)
            .arg(MaxRequestsInFlight);
    },
    QStringLiteral("n"),
    QString::number(MaxRequestsInFlight)};
// With no default value, the parser returns an empty value when --rate is absent.
const OptionText RateOption{{QStringLiteral("rate")},
                            [] {
                                return QCoreApplication::translate(
                                    "CommandLineOptions",
                                    "Start at most <n> requests per second, evenly spaced; "
                                    "decimals such as 0.5 allowed (default: no limit).");
                            },
                            QStringLiteral("n")};
// Defaults to time, a name in CommandLineSorts that maps to NewestFirstOrder.
const OptionText SortOption{
    {QStringLiteral("sort")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "List in the order <order>: name, size or time, the last name, largest or newest "
            "first; with -asc appended (name-asc, size-asc, time-asc) the other way round "
            "(default time).");
    },
    QStringLiteral("order"),
    QStringLiteral("time"),
    ValueKind::Word,
    sortWords};
// Shares the name quiet with SummaryQuietOption. No entry of CommandTable lists both, so each
// command has one meaning for --quiet: ls, export and check hide progress, and links convert hides
// its summary.
const OptionText QuietOption{{QStringLiteral("quiet")}, [] {
                                 return QCoreApplication::translate(
                                     "CommandLineOptions", "Show no progress on standard error.");
                             }};
const OptionText Sha1Option{{QStringLiteral("sha1")}, [] {
                                return QCoreApplication::translate(
                                    "CommandLineOptions",
                                    "Add each file's SHA1, read from its download "
                                    "page (several at once).");
                            }};
const OptionText KeepGoingOption{
    {QStringLiteral("keep-going")}, [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Leave out a file whose download page, or a folder whose listing, still fails after "
            "its retries, write everything else, name each on standard error and exit with 3.");
    }};
// Its help names the store's path, with native separators, when the help text is built.
const OptionText RefreshOption{
    {QStringLiteral("refresh")}, [] {
        return QCoreApplication::translate(
                   "CommandLineOptions",
                   "Fetch every download page again instead of taking SHA1s from the "
                   "store (%1), and update the store.")
            .arg(QDir::toNativeSeparators(Sha1StorePath()));
    }};
// Only export lists it; its help shows where ExportHistoryPath lies.
const OptionText NewOption{
    {QStringLiteral("new")}, [] {
        return QCoreApplication::translate(
                   "CommandLineOptions",
                   "Leave out every file that an earlier export of the account at this service "
                   "wrote, as the export history (%1) says; its download page is not fetched.")
            .arg(QDir::toNativeSeparators(ExportHistoryPath()));
    }};
// Shares the name account with AccountOption but has its own help; only the history entry lists
// it, and CommandLineHistory refuses it when it is given empty.
const OptionText HistoryAccountOption{{QStringLiteral("account")},
                                      [] {
                                          return QCoreApplication::translate(
                                              "CommandLineOptions",
                                              "List only the exports of this account.");
                                      },
                                      QStringLiteral("name")};
const OptionText FormatOption{
    {QStringLiteral("format")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Write <format>: tsv, tab-separated with a header line (default), or "
            "json, one array of objects.");
    },
    QStringLiteral("format"),
    QStringLiteral("tsv"),
    ValueKind::Word,
    formatNames};
// Has the same name, default and words as FormatOption; check lists this one for its help about
// links and unlinked files.
const OptionText CheckFormatOption{
    {QStringLiteral("format")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Write <format>: tsv, one line per link and per unlinked file (default), or json, "
            "one array of objects.");
    },
    QStringLiteral("format"),
    QStringLiteral("tsv"),
    ValueKind::Word,
    formatNames};
// Of kind File; the parser keeps every value when the option is repeated.
const OptionText LinksOption{
    {QStringLiteral("links")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Check the links of the link file <file> (required; may be given again; - reads "
            "standard input).");
    },
    QStringLiteral("file"),
    {},
    ValueKind::File};
const OptionText BothOption{{QStringLiteral("both")}, [] {
                                return QCoreApplication::translate(
                                    "CommandLineOptions",
                                    "Also name every file of FOLDER that no link names.");
                            }};
// Shares the name out with OutFileOption: export's --out completes as a Folder, while links
// convert's completes as a File.
const OptionText OutOption{
    {QStringLiteral("out")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Write the three export files into <dir> (default: the working folder).");
    },
    QStringLiteral("dir"),
    {},
    ValueKind::Folder};
// No default value; every --include given is kept by the parser as a separate value.
const OptionText IncludeOption{
    {QStringLiteral("include")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Take only files whose path below FOLDER matches <glob>; repeatable, a file matching "
            "any one is taken. * matches within one folder name, ** across folders, ? one "
            "character, [...] one of a class; a glob without / matches the file name at any "
            "depth; one ending in / names folders, whose files it takes. Case is ignored.");
    },
    QStringLiteral("glob")};
const OptionText ExcludeOption{
    {QStringLiteral("exclude")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Leave out files whose path matches <glob> (as for --include); "
            "repeatable. A glob ending in / names folders, which are then not "
            "listed at all.");
    },
    QStringLiteral("glob")};
// Read here only as text; the help describes sizes such as 700M or 1.5G.
const OptionText MinSizeOption{
    {QStringLiteral("min-size")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions", "Take only files of at least <size>: bytes, or with K, M, G or T "
                                  "(powers of 1024), such as 700M or 1.5G.");
    },
    QStringLiteral("size")};
const OptionText MaxSizeOption{{QStringLiteral("max-size")},
                               [] {
                                   return QCoreApplication::translate(
                                       "CommandLineOptions", "Take only files of at most <size>.");
                               },
                               QStringLiteral("size")};
const OptionText MaxDepthOption{
    {QStringLiteral("max-depth")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "With --recursive, descend at most <n> folders below FOLDER (0: FOLDER alone).");
    },
    QStringLiteral("n")};
// Its words come from LinkFormatNames, the same list that readLinkFormat prints when --to is
// refused. Its default, lines, is what links convert and history show get without --to.
const OptionText ToOption{
    {QStringLiteral("to")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Write <format>: lines, SHA1#size#name each, UTF-8 (default); plain, forum-ie or "
            "forum-chrome, one section of the export files' layouts, in GBK; json, one array of "
            "objects; csv, UTF-8 with a header line.");
    },
    QStringLiteral("format"),
    QStringLiteral("lines"),
    ValueKind::Word,
    LinkFormatNames};
const OptionText DedupeOption{{QStringLiteral("dedupe")}, [] {
                                  return QCoreApplication::translate(
                                      "CommandLineOptions",
                                      "Keep only the first link of each SHA1 and size.");
                              }};
const OptionText OutFileOption{
    {QStringLiteral("out")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Write the list into the new file <file> instead of standard output.");
    },
    QStringLiteral("file"),
    {},
    ValueKind::File};
// links convert refuses it without --out.
const OptionText ForceOption{{QStringLiteral("force")}, [] {
                                 return QCoreApplication::translate(
                                     "CommandLineOptions", "Let --out replace a file that exists.");
                             }};
// Only export lists it.
const OptionText DryRunOption{
    {QStringLiteral("dry-run")}, [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "List the files the export would write a row for, on standard output, and tell how "
            "many SHA1s the store holds, how many download pages a real run would fetch and "
            "where it would write; fetch no download page and write nothing.");
    }};
const OptionText ProgressOption{
    {QStringLiteral("progress")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Tell progress and messages on standard error as <style>: line, for a person "
            "(default), or json, one JSON object per line for a program that runs this one.");
    },
    QStringLiteral("style"),
    QStringLiteral("line"),
    ValueKind::Word,
    progressNames};
const OptionText SummaryQuietOption{{QStringLiteral("quiet")}, [] {
                                        return QCoreApplication::translate(
                                            "CommandLineOptions",
                                            "Leave out the summary line on standard error.");
                                    }};
// Only the window's entry lists it; kind Folder lets a shell complete the screenshot folder.
const OptionText TourOption{
    {QStringLiteral("tour")},
    [] {
        return QCoreApplication::translate(
            "CommandLineOptions",
            "Walk the window through the demo service's sample drive without waiting for input, "
            "save a screenshot of every step into <dir>, then exit (non-zero when a step went "
            "wrong). Runs offscreen when there is no display.");
    },
    QStringLiteral("dir"),
    {},
    ValueKind::Folder};
// Two names, so both -h and --help match; every entry of CommandTable lists it first.
const OptionText HelpOption{
    {QStringLiteral("h"), QStringLiteral("help")},
    [] { return QCoreApplication::translate("CommandLineOptions", "Show this help."); }};
// Only the window's entry lists it.
const OptionText VersionOption{{QStringLiteral("v"), QStringLiteral("version")}, [] {
                                   return QCoreApplication::translate(
                                       "CommandLineOptions", "Show the program's version.");
                               }};

// A function-local static, built once on the first call. Each order string is a field name
// followed by asc=0 or asc=1; for example, size-asc gives file_size&asc=1.
const QList<CommandLineSort>& CommandLineSorts()
{
    // Without "-asc" the largest, newest or last name comes first, as the window's default does.
    static const QList<CommandLineSort> sorts{
        {QStringLiteral("name"), QStringLiteral("file_name&asc=0")},
        {QStringLiteral("name-asc"), QStringLiteral("file_name&asc=1")},
        {QStringLiteral("size"), QStringLiteral("file_size&asc=0")},
        {QStringLiteral("size-asc"), QStringLiteral("file_size&asc=1")},
        {QStringLiteral("time"), NewestFirstOrder},
        {QStringLiteral("time-asc"), QStringLiteral("user_ptime&asc=1")},
    };
    return sorts;
}

// account and walk are the lists that several commands share. Each entry joins them with QList
// concatenation in help order: the account options, then the command's own, then walk. For
// example, ls gets 5 + 3 + 12 = 20 options, from --help to --progress.
const QList<CommandOptions>& CommandTable()
{
    const QList<const OptionText*> account{&HelpOption, &AccountOption, &ServiceOption,
                                           &CaFileOption, &LanguageOption};
    const QList<const OptionText*> walk{&IncludeOption, &ExcludeOption,  &MinSizeOption,
                                        &MaxSizeOption, &MaxDepthOption, &KeepGoingOption,
                                        &RefreshOption, &ParallelOption, &RateOption,
                                        &SortOption,    &QuietOption,    &ProgressOption};
    // Initialised once, so the lists built above on later calls go unused. Entries hold pointers
    // to the global OptionText constants, and the references that OptionsOf returns stay valid for
    // the whole run.
    static const QList<CommandOptions> table{
        {{},
         {&HelpOption, &VersionOption, &ServiceOption, &CaFileOption, &TourOption,
          &LanguageOption}},
        {QStringLiteral("ls"),
         account + QList{&RecursiveOption, &Sha1Option, &FormatOption} + walk},
        {QStringLiteral("export"),
         account + QList{&RecursiveOption, &OutOption, &NewOption, &DryRunOption} + walk},
        {QStringLiteral("check"),
         account + QList{&RecursiveOption, &LinksOption, &BothOption, &CheckFormatOption} + walk},
        {QStringLiteral("login"), account + QList{&SavePasswordOption}},
        {QStringLiteral("logout"), account},
        {QStringLiteral("links convert"),
         {&HelpOption, &ToOption, &DedupeOption, &OutFileOption, &ForceOption, &SummaryQuietOption,
          &ProgressOption, &LanguageOption},
         ValueKind::File},
        {QStringLiteral("history"),
         {&HelpOption, &HistoryAccountOption, &FormatOption, &LanguageOption}},
        {QStringLiteral("history show"), {&HelpOption, &ToOption, &LanguageOption}},
        {QStringLiteral("completion"),
         {&HelpOption, &LanguageOption},
         ValueKind::Word,
         CompletionShellNames},
    };
    return table;
}

// A linear search by exact name, such as history show with one space; the list it returns lives in
// the static table.
const QList<const OptionText*>& OptionsOf(const QString& name)
{
    const QList<CommandOptions>& table = CommandTable();
    const auto command = std::find_if(table.begin(), table.end(),
                                      [&name](const CommandOptions& c) { return c.name == name; });
    // Checked only in debug builds: the name must be one of the table's.
    Q_ASSERT(command != table.end());
    return command->options;
}
