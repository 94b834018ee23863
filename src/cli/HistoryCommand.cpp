/*
 * Prints the export history on standard output. RunHistory opens standard output and calls showRun
 * when a run number was given, otherwise listRuns. listRuns writes the runs as TSV with a header
 * or as indented JSON, and showRun writes one run's files through a LinkWriter. When
 * history.failed() is set after a read, either returns 1 without saying more here.
 */
#include "HistoryCommand.h"

#include "ExitCodes.h"
#include "ListingOutput.h"
#include "Voice.h"
#include "browser/SizeText.h"
#include "history/ExportHistory.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString timeText(const ExportRun& run)
{
    // The run's time as ISO 8601 text, the same in TSV and JSON.
    return run.time.toString(Qt::ISODate);
}

QByteArray tsv(const QList<ExportRun>& runs)
{
    // The TSV has no origin column, which the JSON carries.
    QString text = QStringLiteral("number\ttime\taccount\tfolder\trows\toutput_folder\n");
    for (const ExportRun& run : runs) {
        QStringList fields{QString::number(run.number), timeText(run),   run.account, run.folder,
                           QString::number(run.rows),   run.outputFolder};
        text += TsvLine(fields);
    }
    return text.toUtf8();
}

QByteArray json(const QList<ExportRun>& runs)
{
    QJsonArray array;
    for (const ExportRun& run : runs) {
        array.append(QJsonObject{
            {QStringLiteral("number"), run.number},
            {QStringLiteral("time"), timeText(run)},
            {QStringLiteral("account"), run.account},
            {QStringLiteral("origin"), run.origin},
            {QStringLiteral("folder"), run.folder},
            {QStringLiteral("rows"), run.rows},
            {QStringLiteral("output_folder"), run.outputFolder},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

int writeProblem(const QFile& out)
{
    return ReportProblem(
        QCoreApplication::translate("HistoryCommand", "cannot write to standard output: %1")
            .arg(out.errorString()));
}

int listRuns(ExportHistory& history, const SubcommandOptions& options, QFile& out)
{
    const QList<ExportRun> runs = history.runs(options.account);
    if (history.failed())
        return FailedExitCode;
    const QByteArray text = options.format == OutputFormat::Json ? json(runs) : tsv(runs);
    // A short write and a failed flush are both reported as a write problem.
    if (out.write(text) != text.size() || !out.flush())
        return writeProblem(out);
    return 0;
}

int showRun(ExportHistory& history, const HistoryOptions& options, QFile& out)
{
    // shownRun is only dereferenced here because RunHistory calls showRun only when it is set.
    const std::optional<ExportRun> run = history.run(*options.shownRun);
    if (history.failed())
        return FailedExitCode;
    if (!run)
        return ReportProblem(
            QCoreApplication::translate("HistoryCommand",
                                        "no export number %1 in the history; history lists them")
                .arg(*options.shownRun));
    LinkWriter writer(out, options.format, ByteSizeText);
    int withoutSha1 = 0;
    for (const SharedFile& file : run->files) {
        // fromHex gives nothing for an empty or malformed SHA1; such files are counted rather than
        // written.
        const std::optional<Sha1> sha1 = Sha1::fromHex(file.sha1.toLatin1());
        if (!sha1) {
            ++withoutSha1; // its download page showed none: no link names it
            continue;
        }
        writer.write({*sha1, file.size, file.name, file.pickCode, {}, 0});
    }
    if (!writer.finish() || !out.flush())
        return writeProblem(out);
    // The count is said after the list is written and flushed, so standard output holds only
    // links.
    if (withoutSha1 > 0)
        Say(QCoreApplication::translate("HistoryCommand",
                                        "files left out without a SHA1 (their download page "
                                        "showed none): %1")
                .arg(withoutSha1));
    return 0;
}

} // namespace

int RunHistory(const SubcommandOptions& options)
{
    const VoiceDesktop desktop;
    ExportHistory history;
    QFile out;
    // When standard output cannot be opened, its error is reported with exit code 1.
    if (!out.open(stdout, QIODevice::WriteOnly))
        return writeProblem(out);
    return options.history.shownRun ? showRun(history, options.history, out)
                                    : listRuns(history, options, out);
}
