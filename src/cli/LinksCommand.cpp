/*
 * Converts link files into one list. Each file's links pass through ConvertSink, which counts
 * links and refused lines, drops repeats when deduplicating and hands the rest to a LinkWriter.
 * The writer writes either to standard output or to a QSaveFile that is committed only after the
 * writer finishes. The counts are then added to the summary, said in line style unless quiet, and
 * decide the exit code.
 */
#include "LinksCommand.h"

#include "ExitCodes.h"
#include "Subcommands.h"
#include "Voice.h"
#include "browser/SizeText.h"
#include "links/LinkReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

// Passes each link read to the writer, the first of each SHA1 and size alone when deduplicating,
// and says each refused line.
class ConvertSink final : public LinkSink
{
public:
    ConvertSink(LinkWriter& writer, bool dedupe) : m_writer(writer), m_dedupe(dedupe) {}

    void take(Link link) override
    {
        ++read;
        if (m_dedupe) {
            // Comparing the set's size before and after the insert tells whether the key was new
            // with one lookup. An unchanged size means this SHA1 and size was already seen.
            const qsizetype seen = m_seen.size();
            m_seen.insert(KeyOf(link));
            if (m_seen.size() == seen) {
                ++dropped;
                return;
            }
        }
        m_writer.write(link);
    }

    void refuse(RefusedLine line) override
    {
        ++refused;
        SayRefusedLine(line);
    }

    // `read` counts every link taken, dropped ones included.
    qint64 read = 0;
    qint64 dropped = 0;
    qint64 refused = 0;

private:
    LinkWriter& m_writer;
    bool m_dedupe;
    QSet<LinkKey> m_seen;
};

QString writeProblem(const QString& target, const QString& reason)
{
    return QCoreApplication::translate("LinksCommand", "cannot write %1: %2").arg(target, reason);
}

} // namespace

void SayRefusedLine(const RefusedLine& line)
{
    // In JSON style the line number goes into the skipped event as its own "line" field.
    if (CurrentProgressStyle() == ProgressStyle::Json) {
        SaySkipped(line.source, line.reason, {{QStringLiteral("line"), line.line}});
        return;
    }
    // One arg() for all three, so a "%1" in a file name stays as it is.
    SayUnchanged(
        QStringLiteral("%1:%2: %3").arg(line.source, QString::number(line.line), line.reason));
}

int RunLinksConvert(const SubcommandOptions& options)
{
    const LinksOptions& links = options.links;
    const bool toFile = !links.outFile.isEmpty();
    const QString target =
        toFile ? links.outFile : QCoreApplication::translate("LinksCommand", "standard output");
    // An existing output file is refused before anything is opened, unless forced.
    if (toFile && !links.force && QFileInfo::exists(links.outFile))
        return ReportProblem(
            QCoreApplication::translate("LinksCommand", "%1 exists already; --force replaces it")
                .arg(links.outFile));
    // A file is replaced only once the list is whole, so a failed run leaves it as it was.
    QSaveFile saveFile(links.outFile);
    QFile standardOutput;
    // One reference serves both devices, so the writer and the error messages need not know which
    // one is in use.
    QFileDevice& out = toFile ? static_cast<QFileDevice&>(saveFile) : standardOutput;
    const bool opened = toFile ? saveFile.open(QIODevice::WriteOnly)
                               : standardOutput.open(stdout, QIODevice::WriteOnly);
    if (!opened)
        return ReportProblem(writeProblem(target, out.errorString()));

    LinkWriter writer(out, links.format, ByteSizeText);
    ConvertSink sink(writer, links.dedupe);
    qsizetype unreadable = 0;
    for (const QString& file : links.files) {
        QString error;
        if (!ReadLinkFile(file, sink, error)) {
            ++unreadable;
            Say(QCoreApplication::translate("LinksCommand", "cannot read %1: %2").arg(file, error));
        }
    }
    // Nothing is written then: the list's beginning is still in the writer.
    if (unreadable == links.files.size() && sink.read + sink.refused == 0)
        return FailedExitCode;
    // commit() puts the new file in place only now. For standard output, a flush stands in for it.
    const bool written = writer.finish() && (toFile ? saveFile.commit() : standardOutput.flush());
    if (!written)
        return ReportProblem(writeProblem(target, out.errorString()));
    AddToSummary({{QStringLiteral("links_read"), sink.read},
                  {QStringLiteral("duplicates_dropped"), sink.dropped},
                  {QStringLiteral("lines_refused"), sink.refused}});
    // The summary fields are always added, but the line is said only in line style and when not
    // quiet.
    if (!options.quiet && CurrentProgressStyle() == ProgressStyle::Line)
        Say(QCoreApplication::translate("LinksCommand",
                                        "links read: %1, duplicates dropped: %2, lines refused: %3")
                .arg(sink.read)
                .arg(sink.dropped)
                .arg(sink.refused));
    // For example, one unreadable file out of three, or a single refused line, gives 3.
    return sink.refused > 0 || unreadable > 0 ? SomethingSkippedExitCode : 0;
}
