/*
 * Completes the SHA1s of ticked rows and exports them. CompleteTickedSha1s resolves what the
 * lasting store holds with one look-up, fetches the remaining download pages through one
 * RetryingFetcher, and stores and applies each SHA1 found before it decides the outcome.
 * ExportTickedRows refuses an unusable account, runs that step, then appends the sections and
 * records the run only when the files were written. Rows resolved before a failure stay resolved
 * in the list.
 */
#include "TickedRowsExport.h"

#include "DownloadPage.h"
#include "ExportRecord.h"
#include "ExportedRows.h"
#include "LinkResolution.h"
#include "PageSearch.h"
#include "StoredSha1s.h"
#include "service/Exchange.h"
#include "service/RetryingFetcher.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace {

// Keeps list order; rows with an empty pick code, rows left out and rows already holding a SHA1
// are passed over.
QList<int> rowsWithoutSha1(const FileList& list, const QSet<QString>& leftOut)
{
    QList<int> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString pickCode = list.text(row, Column::PickCode);
        if (list.isTicked(row) && !pickCode.isEmpty() && !leftOut.contains(pickCode) &&
            IsUnresolved(list.text(row, Column::StandardForm)))
            rows.append(row);
    }
    return rows;
}

} // namespace

std::optional<ExportOutcome> CompleteTickedSha1s(FileList& list, ExportProgress* progress,
                                                 const QSet<QString>& leftOut)
{
    Sha1Store store(Sha1StoreOrigin());
    const QList<int> rows = ResolveRowsFromStore(list, rowsWithoutSha1(list, leftOut), store);
    QList<HttpRequest> requests;
    for (const int row : rows)
        requests.append(DownloadPageRequest(list.text(row, Column::PickCode)));
    // With fewer than two fetches no progress is reported and no cancel token is passed, so the
    // fetch cannot be cancelled.
    const bool shown = progress && rows.size() >= 2;
    ExportCounts counts;
    counts.pagesToFetch = int(rows.size());
    if (shown)
        progress->report(counts);
    const auto fetched = [&] {
        ++counts.pagesFetched;
        if (shown)
            progress->report(counts);
    };
    // Only a shown progress has a Cancel button, and only then may input reach the window.
    const CancelToken* cancel = shown ? &progress->cancelToken() : nullptr;
    // Paced and retried as a folder export's pages are, so a busy service is asked for less.
    RetryingFetcher fetcher(cancel, RetryPolicy{}, fetched);
    const QList<HttpResult> pages = fetcher.fetch(requests);

    std::optional<HttpResult> firstFailure;
    bool emptyPage = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!ExchangeFailureText(pages[i]).isEmpty()) {
            // value_or keeps the first failing page once set; the loop goes on, so later pages
            // still resolve their rows.
            firstFailure = firstFailure.value_or(pages[i]);
        } else if (pages[i].body.isEmpty()) {
            // An empty body ends the export as FetchFailed but, unlike a failed request, shows no
            // message.
            emptyPage = true;
        } else if (const QString sha1 = FindSha1(pages[i].body); !sha1.isEmpty()) {
            store.remember(StoreKeyOfRow(list, rows[i]), sha1);
            ResolveRowSha1(list, rows[i], sha1);
        }
    }
    const bool anyCancelled = std::any_of(pages.begin(), pages.end(), [](const HttpResult& page) {
        return page.failure == HttpFailure::Cancelled;
    });
    // Cancellation wins: a cancelled page or a raised token ends as Cancelled without a message,
    // even when other pages failed.
    if (anyCancelled || (cancel && cancel->isCancelled()))
        return ExportOutcome::Cancelled;
    if (firstFailure) {
        // Only the first failure is shown: one message however many pages failed.
        AcceptExchange(*firstFailure, QCoreApplication::translate("TickedRowsExport", "提示"));
        return ExportOutcome::FetchFailed;
    }
    if (emptyPage)
        return ExportOutcome::FetchFailed;
    return std::nullopt;
}

ExportOutcome ExportTickedRows(FileList& list, const QString& account, ExportProgress* progress,
                               const QString& folder, const TickedRowsRecord& record)
{
    if (const std::optional<ExportOutcome> refused = RefuseAccount(account))
        return *refused;
    if (const std::optional<ExportOutcome> stop =
            CompleteTickedSha1s(list, progress, record.sharedBefore))
        return *stop;
    const QList<ExportRow> rows = ExportedRows(list, record.sharedBefore);
    const ExportOutcome outcome = AppendExtractionSections(account, rows, folder);
    // Only a written export reaches the history; a refused, failed or cancelled one is not
    // recorded.
    if (outcome == ExportOutcome::Written)
        RecordExport(account, record.shownFolder, folder, rows);
    return outcome;
}
