#pragma once

#include "browser/ListingQuery.h"
#include "export/ExportFilter.h"
#include "links/LinkWriter.h"
#include "platform/HttpTransport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

/** What the window is opened with. */
struct WindowOptions
{
    QString serviceBase; // empty: the built-in hosts
    QString caFile;      // PEM certificates trusted for https besides the system's; empty: none
    QString tourFolder;  // empty: no tour, wait for the user
};

enum class Subcommand
{
    List,         // ls
    Export,       // export
    Login,        // login: sign in once and keep the session in the keyring
    Logout,       // logout: remove what the keyring keeps for the account
    LinksConvert, // links convert: read link files, write their links as one list
    Check,        // check: compare link files with the files of a folder
    History,      // history: list the exports that wrote their files, or one's files as links
};

enum class OutputFormat
{
    Tsv,
    Json,
};

/** What `links convert` is run with. */
struct LinksOptions
{
    QStringList files; // in the order given; "-": standard input
    LinkFormat format = LinkFormat::Lines;
    bool dedupe = false; // keep the first link of each SHA1 and size
    QString outFile;     // empty: standard output
    bool force = false;  // the out file may replace one that exists

    friend bool operator==(const LinksOptions&, const LinksOptions&) = default;
};

/** What `history` is run with. */
struct HistoryOptions
{
    std::optional<qint64> shownRun;        // history show N: the run whose files are written
    LinkFormat format = LinkFormat::Lines; // history show only

    friend bool operator==(const HistoryOptions&, const HistoryOptions&) = default;
};

/** What a subcommand is run with, every value checked. */
struct SubcommandOptions
{
    Subcommand command = Subcommand::List;
    QString account;
    QString serviceBase;                  // empty: the built-in hosts
    QString caFile;                       // PEM certificates trusted for https besides the system's
    QString folder = QStringLiteral("/"); // a path of folder names or "cid:" and a folder id
    bool recursive = false;
    bool sha1 = false; // ls only
    bool both = false; // check only: also name the files no link names
    OutputFormat format = OutputFormat::Tsv;
    QString outFolder;                    // export only; empty: the working folder
    int parallel = MaxRequestsInFlight;   // requests in flight at once, at most
    double rate = 0;                      // requests started per second, at most; 0: no limit
    QString sortOrder = NewestFirstOrder; // the listing's sort order value
    bool quiet = false;
    ExportFilter filter;       // which files are listed or exported, which folders walked
    bool keepGoing = false;    // leave out what fails for good, tell it, exit with 3
    bool refresh = false;      // fetch every download page again, whatever the store holds
    bool savePassword = false; // login only: keep the password in the keyring too
    bool jsonProgress = false; // ls, export, check, links convert: --progress=json
    bool dryRun = false;       // export only: tell what it would do, fetch no page, write nothing
    LinksOptions links;        // links convert; check's link files in its files
    bool onlyNew = false;      // export only: leave out files earlier exports wrote
    HistoryOptions history;    // history only; `account` (may be empty) picks the runs

    friend bool operator==(const SubcommandOptions&, const SubcommandOptions&) = default;
};

/** The program's name as its command line shows it. */
inline const QString ProgramName = QStringLiteral("zorbel-extract");

/** The environment variables that give defaults for --account and --service. */
inline constexpr char AccountVariable[] = "ZORBEL_ACCOUNT";
inline constexpr char ServiceVariable[] = "ZORBEL_SERVICE";

/** The program's command line: "zorbel-extract [--service=URL] [--ca-file=PATH] [--tour=DIR]"
 *  opens the window (each form also takes --lang=zh|en, which the program reads before this),
 * "zorbel-extract ls|export|check [options] [FOLDER]" and "zorbel-extract login|logout [options]"
 * run a subcommand without one; "zorbel-extract completion bash|zsh|fish" prints a completion
 * script. Reading it needs no application object, so the program can choose which one to create;
 * its texts are in the language of the application's translators when it is read, and printing
 * needs that application. */
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action
    {
        OpenWindow,
        RunSubcommand,
        Print, // help, version, a completion script or a usage error: print() says it
    };

    explicit CommandLine(const QStringList& arguments);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    Action action() const { return m_action; }
    const WindowOptions& windowOptions() const { return m_window; }
    const SubcommandOptions& subcommandOptions() const { return m_subcommand; }
    /** Prints the help or version text to standard output, or the usage error to standard
     *  error in the command line's voice (Voice.h); returns the exit code: 0, or 2 for a usage
     *  error. */
    int print() const;

private:
    void readWindowOptions(const QStringList& arguments);
    void readSubcommandOptions(Subcommand command, const QStringList& arguments);
    bool readSubcommandValues(Subcommand command);
    bool readFilter();
    bool readProgressStyle();
    /** Sets the output format `format` names (tsv or json); false after a usage error. */
    bool readOutputFormat(const QString& format);
    void readAccountCommandOptions(Subcommand command, const QStringList& arguments);
    bool readAccountAndService(Subcommand command);
    void readLinksOptions(const QStringList& arguments);      // in CommandLineLinks.cpp
    void readHistoryOptions(const QStringList& arguments);    // in CommandLineHistory.cpp
    void readCompletionOptions(const QStringList& arguments); // in CommandLineCompletion.cpp
    /** The format --to names; nothing after a usage error. In CommandLineLinks.cpp. */
    std::optional<LinkFormat> readLinkFormat();
    void fail(const QString& error);
    void addOption(const QCommandLineOption& option);
    QString parseError(const QStringList& arguments) const;
    QString unknownOptionError(const QString& typed, const QString& name) const;
    bool parseOptions(const QStringList& arguments);

    Action m_action = Action::Print;
    WindowOptions m_window;
    SubcommandOptions m_subcommand;
    std::unique_ptr<QCommandLineParser> m_parser;
    QList<QCommandLineOption> m_options; // those the parser knows
    QString m_usage;                     // the usage line of the help shown
    QString m_helpCommand;               // the command that shows the help of what was asked for
    QString m_error;                     // a usage error, when there is one
    QString m_script;                    // a completion script to print, when one was asked for
    bool m_version = false;
};
