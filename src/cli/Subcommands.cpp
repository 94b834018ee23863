#include "Subcommands.h"

#include "AccountCommands.h"
#include "CheckCommand.h"
#include "ExitCodes.h"
#include "FolderLocation.h"
#include "HistoryCommand.h"
#include "Interrupt.h"
#include "LinksCommand.h"
#include "ListingOutput.h"
#include "OutFolder.h"
#include "ProgressLine.h"
#include "Voice.h"
#include "export/ExportPlan.h"
#include "export/ExportRecord.h"
#include "export/ExtractionFiles.h"
#include "export/FolderExport.h"
#include "platform/HttpTransport.h"
#include "service/Endpoints.h"
#include "service/KeptLogin.h"
#include "text/OneLineText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTextStream>

namespace {

constexpr int Failed = FailedExitCode;

int fail(const QString& problem)
{
    return ReportProblem(problem);
}

int interrupted()
{
    return ReportProblem(InterruptedMessage(), InterruptedExitCode);
}

// One line per path a keep-going walk left out; the exit code that says whether there were any.
int tellSkipped(const QList<SkippedPath>& skipped)
{
    for (const SkippedPath& path : skipped) {
        if (CurrentProgressStyle() == ProgressStyle::Json)
            SaySkipped(path.path, path.reason);
        else
            Say(QCoreApplication::translate("Subcommands", "skipped %1: %2")
                    .arg(path.path, path.reason));
    }
    return skipped.isEmpty() ? 0 : SomethingSkippedExitCode;
}

// Keeps the command's account signed in; a session that ends for good stops the run with
// one message, in place of what the refused request would say.
class CommandSession
{
public:
    explicit CommandSession(const QString& account)
        : m_kept([this, account] {
              m_ended = true;
              fail(EndedSessionProblem(account));
          })
    {
    }

    KeptLogin& kept() { return m_kept; }
    bool ended() const { return m_ended; }

private:
    KeptLogin m_kept;
    bool m_ended = false;
};

/** The walk and how it goes, as the commands on a folder run it. */
class FolderCommand
{
public:
    FolderCommand(const SubcommandOptions& options, const CommandSession& session)
        : m_options(options), m_session(session), m_progress(options.quiet)
    {
        m_policy.requestsInFlight = options.parallel;
        CancelOnInterrupt(&m_progress.cancelToken());
    }
    ~FolderCommand() { CancelOnInterrupt(nullptr); }
    FolderCommand(const FolderCommand&) = delete;
    FolderCommand& operator=(const FolderCommand&) = delete;

    /** The scope of the folder the command names; nothing after telling why not. */
    std::optional<WalkScope> scope(int& exitCode)
    {
        QString problem;
        const std::optional<QString> folderId =
            ResolveFolder(m_options.folder, m_options.sortOrder, m_progress, m_policy, problem);
        if (!folderId) {
            m_progress.finish();
            exitCode = WasInterrupted()    ? interrupted()
                       : m_session.ended() ? Failed
                                           : fail(problem);
            return std::nullopt;
        }
        WalkScope scope;
        scope.query.sortOrder = m_options.sortOrder;
        scope.query.folderId = *folderId;
        scope.includeSubfolders = m_options.recursive;
        scope.filter = m_options.filter;
        scope.keepGoing = m_options.keepGoing;
        scope.refresh = m_options.refresh;
        // Left out by the walk, so that a dry run leaves out what the export would.
        if (m_options.onlyNew)
            scope.sharedBefore = ExportedBefore(m_options.account);
        return scope;
    }

    /** Walks the folder as the options say, with or without its folders' rows and the files'
     *  SHA1s; nothing after telling why not. */
    std::optional<WalkResult> walk(bool folderRows, bool findSha1s, Sha1Cache& sha1s, int& exitCode)
    {
        std::optional<WalkScope> walkScope = scope(exitCode);
        if (!walkScope)
            return std::nullopt;
        walkScope->includeFolderRows = folderRows;
        WalkResult walked = ListFolder(*walkScope, sha1s, findSha1s, &m_progress, m_policy);
        if (const std::optional<int> stoppedCode = stopped(*walkScope, walked)) {
            exitCode = *stoppedCode;
            return std::nullopt;
        }
        return walked;
    }

    /** Ends the progress line and tells why the walk of `walkScope` stopped; nothing when it
     *  did not. */
    std::optional<int> stopped(const WalkScope& walkScope, const WalkResult& walked)
    {
        m_progress.finish();
        if (walked.cancelled || WasInterrupted())
            return interrupted();
        if (m_session.ended())
            return Failed;
        if (walked.folderMissing)
            return fail(QCoreApplication::translate("Subcommands", "no folder with id %1")
                            .arg(walkScope.query.folderId));
        if (!walked.failure.isEmpty())
            return fail(walked.failure);
        return std::nullopt;
    }

    ProgressLine& progress() { return m_progress; }
    const RetryPolicy& policy() const { return m_policy; }

private:
    const SubcommandOptions& m_options;
    const CommandSession& m_session;
    ProgressLine m_progress;
    RetryPolicy m_policy;
};

// Writes `text` to standard output; false after telling why it could not.
bool writeOut(const QByteArray& text)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush()) {
        fail(QCoreApplication::translate("Subcommands", "cannot write the listing: %1")
                 .arg(out.errorString()));
        return false;
    }
    return true;
}

int listFolder(const SubcommandOptions& options, const CommandSession& session)
{
    FolderCommand command(options, session);
    int exitCode = 0;
    Sha1Cache sha1s;
    const std::optional<WalkResult> walk = command.walk(true, options.sha1, sha1s, exitCode);
    if (!walk)
        return exitCode;
    if (!writeOut(FormatListing(walk->files, sha1s, options.sha1, options.format)))
        return Failed;
    AddToSummary({{QStringLiteral("entries"), walk->files.size()}});
    return tellSkipped(walk->skipped);
}

int checkLinks(const SubcommandOptions& options, const CommandSession& session,
               const LinkReading& input)
{
    FolderCommand command(options, session);
    int exitCode = 0;
    const std::optional<WalkScope> scope = command.scope(exitCode);
    if (!scope)
        return exitCode;
    Sha1Cache sha1s;
    const LinkCheckResult result =
        CheckLinks(input.links, *scope, options.both, sha1s, &command.progress(), command.policy());
    if (const std::optional<int> stopped = command.stopped(*scope, result.walk))
        return *stopped;
    if (!writeOut(FormatCheck(result.entries, options.format)))
        return Failed;
    AddToSummary(CheckSummary(result.entries));
    const bool differs = !EveryLinkFound(result) || !input.refused.isEmpty();
    return tellSkipped(result.walk.skipped) != 0 || differs ? SomethingSkippedExitCode : 0;
}

// With --new, how many files the walk left out as exported before: in the summary, and said
// unless `quiet`.
void tellExportedBefore(std::optional<int> files, bool quiet)
{
    if (!files)
        return;
    AddToSummary({{QStringLiteral("exported_before"), *files}});
    if (!quiet && CurrentProgressStyle() == ProgressStyle::Line)
        Say(QCoreApplication::translate("Subcommands", "files left out as exported before: %1")
                .arg(*files));
}

int exportFolder(const SubcommandOptions& options, const CommandSession& session)
{
    FolderCommand command(options, session);
    int exitCode = 0;
    std::optional<WalkScope> scope = command.scope(exitCode);
    if (!scope)
        return exitCode;
    scope->shownFolder = options.folder;
    Sha1Cache sha1s;
    FolderExportReport report;
    const ExportOutcome outcome = ExportFolder(*scope, options.account, sha1s, &command.progress(),
                                               command.policy(), options.outFolder, &report);
    command.progress().finish();
    // An interrupt that came after the files were written did not stop the export.
    if (outcome == ExportOutcome::Cancelled ||
        (outcome != ExportOutcome::Written && WasInterrupted()))
        return interrupted();
    if (outcome != ExportOutcome::Written)
        return Failed;
    exitCode = tellSkipped(report.skipped);
    const QString folder = QDir::toNativeSeparators(QFileInfo(report.plainFile).path());
    AddToSummary(
        {{QStringLiteral("rows_written"), report.rowsWritten}, {QStringLiteral("folder"), folder}});
    if (!options.quiet && CurrentProgressStyle() == ProgressStyle::Line) {
        Say(QCoreApplication::translate("Subcommands",
                                        "wrote %1 rows to each of the three export files in %2")
                .arg(report.rowsWritten)
                .arg(folder));
    }
    tellExportedBefore(report.filesSharedBefore, options.quiet);
    return exitCode;
}

// Walks as the export would and tells what it would do, from the listing and the store alone.
int planExport(const SubcommandOptions& options, const CommandSession& session)
{
    FolderCommand command(options, session);
    int exitCode = 0;
    Sha1Cache sha1s;
    const std::optional<WalkResult> walk = command.walk(false, false, sha1s, exitCode);
    if (!walk)
        return exitCode;
    const ExportPlan plan =
        PlanExport(walk->files, options.account, options.outFolder, options.refresh);
    QTextStream out(stdout);
    for (const WalkedFile& file : plan.files)
        out << OneLineText(file.path) << '\n';
    out.flush();
    exitCode = tellSkipped(walk->skipped);
    AddToSummary({{QStringLiteral("dry_run"), true},
                  {QStringLiteral("rows"), plan.files.size()},
                  {QStringLiteral("sha1s_stored"), plan.storedSha1s},
                  {QStringLiteral("pages_to_fetch"), plan.pagesToFetch},
                  {QStringLiteral("files"), QJsonArray::fromStringList(plan.exportFiles)}});
    if (CurrentProgressStyle() == ProgressStyle::Line) {
        Say(QCoreApplication::translate("Subcommands",
                                        "dry run: would write %1 rows to the end of each of %2")
                .arg(plan.files.size())
                .arg(plan.exportFiles.join(QStringLiteral(", "))));
        Say(QCoreApplication::translate(
                "Subcommands",
                "dry run: SHA1s in the store: %1; download pages a real run would fetch: %2")
                .arg(plan.storedSha1s)
                .arg(plan.pagesToFetch));
    }
    tellExportedBefore(
        options.onlyNew ? std::optional(walk->counts.filesSharedBefore) : std::nullopt, false);
    return exitCode;
}

// The export files' folder is checked and made before anything is sent, so a folder or file
// that cannot be written fails at once and no page is fetched in vain.
bool checkOutFolder(const SubcommandOptions& options)
{
    const QString problem = ExportFilesProblem(options.outFolder, options.account);
    if (!problem.isEmpty())
        fail(problem);
    return problem.isEmpty();
}

bool prepareOutFolder(const SubcommandOptions& options, OutFolder& outFolder)
{
    if (!checkOutFolder(options))
        return false;
    if (!outFolder.make(options.outFolder)) {
        fail(QCoreApplication::translate("Subcommands", "cannot write into the folder \"%1\"")
                 .arg(options.outFolder));
        return false;
    }
    return true;
}

int runSubcommand(const SubcommandOptions& options)
{
    // It reaches no service, and Ctrl+C may end it as it ends any filter.
    if (options.command == Subcommand::LinksConvert)
        return RunLinksConvert(options);
    if (options.command == Subcommand::History)
        return RunHistory(options);
    CatchInterrupt();
    // Messages the window shows in a box are said in the command line's voice.
    const VoiceDesktop desktop;
    if (!options.serviceBase.isEmpty())
        SetServiceBase(options.serviceBase);
    SetTrustedCertificateFile(options.caFile);
    SetStartsPerSecond(options.rate);
    if (options.command == Subcommand::Login)
        return RunLogin(options);
    if (options.command == Subcommand::Logout)
        return RunLogout(options);
    // The link files are read first, so that one that cannot be read costs no sign-in.
    std::optional<LinkReading> checkInput;
    if (options.command == Subcommand::Check) {
        checkInput = ReadCheckInput(options.links.files);
        if (!checkInput)
            return Failed;
    }
    OutFolder outFolder;
    if (options.command == Subcommand::Export) {
        if (RefuseAccount(options.account))
            return Failed;
        // A dry run checks that the files could be written, and makes no folder.
        if (options.dryRun ? !checkOutFolder(options) : !prepareOutFolder(options, outFolder))
            return Failed;
    }
    // The sign-in comes before the walk's cancel hook, so a Ctrl+C during it ends the program.
    CommandSession session(options.account);
    if (const int exitCode = StartSession(options, session.kept()); exitCode != 0)
        return exitCode;
    if (checkInput)
        return checkLinks(options, session, *checkInput);
    if (options.command == Subcommand::List)
        return listFolder(options, session);
    return options.dryRun ? planExport(options, session) : exportFolder(options, session);
}

} // namespace

int RunSubcommand(const SubcommandOptions& options)
{
    SetProgressStyle(options.jsonProgress ? ProgressStyle::Json : ProgressStyle::Line);
    const int exitCode = runSubcommand(options);
    SayDone(exitCode);
    return exitCode;
}
