/*
 * Throttles export progress on standard error in one of three forms: a JSON event, a terminal line
 * rewritten in place, or a plain line. report keeps the latest counts, with pages carried from
 * earlier walks, and shows them only when an interval is due. finish shows counts that are still
 * unshown and ends an open terminal line.
 */
#include "ProgressLine.h"

#include "Voice.h"

#include <QTextStream>
#include <unistd.h>

namespace {

// Minimum times between shown lines, in milliseconds: for a terminal, for a plain log and for a
// JSON event.
constexpr qint64 TerminalIntervalMs = 100;
constexpr qint64 PlainIntervalMs = 1000;
constexpr qint64 EventIntervalMs = 250;

bool jsonStyle()
{
    return CurrentProgressStyle() == ProgressStyle::Json;
}

} // namespace

ProgressLine::ProgressLine(bool quiet)
    : m_quiet(quiet), m_terminal(!jsonStyle() && isatty(STDERR_FILENO) == 1)
{
    m_clock.start();
}

QString ProgressLine::text(const ExportCounts& counts) const
{
    return InVoice(tr("folders %1, files %2, pages %3 / %4, %5 s")
                       .arg(counts.foldersWalked)
                       .arg(counts.filesFound)
                       .arg(counts.pagesFetched)
                       .arg(counts.pagesToFetch)
                       .arg(double(m_clock.elapsed()) / 1000.0, 0, 'f', 1));
}

void ProgressLine::report(const ExportCounts& counts)
{
    if (m_quiet)
        return;
    m_counts = counts;
    // Pages carried from earlier walks are added to this walk's own counts.
    m_counts.pagesFetched += m_carried.pagesFetched;
    m_counts.pagesToFetch += m_carried.pagesToFetch;
    m_unshown = true;
    // On a terminal the line shows at once; a log gets its first line after an interval, so a
    // quick command writes just its last one.
    const qint64 interval = jsonStyle()  ? EventIntervalMs
                            : m_terminal ? TerminalIntervalMs
                                         : PlainIntervalMs;
    const qint64 now = m_clock.elapsed();
    // Before the first line, a terminal shows at once and a log waits one interval; after that,
    // the interval counts from m_shownAt. For a log, reports at 300 and 900 ms show nothing, one
    // at 1000 ms shows, and the next is due at 2000 ms or later.
    const bool due = m_shownAt < 0 ? m_terminal || now >= interval : now - m_shownAt >= interval;
    if (due)
        show(m_counts);
}

void ProgressLine::carryPages()
{
    // m_counts already includes what was carried before, so carrying again adds up over any number
    // of walks.
    m_carried.pagesFetched = m_counts.pagesFetched;
    m_carried.pagesToFetch = m_counts.pagesToFetch;
}

void ProgressLine::show(const ExportCounts& counts)
{
    QTextStream err(stderr);
    if (jsonStyle()) {
        SayEvent({{QStringLiteral("event"), QStringLiteral("progress")},
                  {QStringLiteral("folders"), counts.foldersWalked},
                  {QStringLiteral("files"), counts.filesFound},
                  {QStringLiteral("pages"), counts.pagesFetched},
                  {QStringLiteral("pages_to_fetch"), counts.pagesToFetch},
                  {QStringLiteral("seconds"), double(m_clock.elapsed()) / 1000.0}});
    } else if (m_terminal) {
        // Back to the line's start and clear it, so a shorter line leaves nothing behind.
        err << "\r\033[K" << text(counts) << Qt::flush;
        m_lineOpen = true;
    } else {
        err << text(counts) << Qt::endl;
    }
    m_shownAt = m_clock.elapsed();
    m_unshown = false;
}

void ProgressLine::finish()
{
    if (m_unshown)
        show(m_counts);
    if (m_lineOpen)
        QTextStream(stderr) << '\n';
    m_lineOpen = false;
}
