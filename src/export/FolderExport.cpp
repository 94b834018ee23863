/*
 * Exports a drive folder in the extraction format. A walk lists the folder while Sha1Step finds
 * each wanted file's SHA1, first in the lasting store and otherwise from its download page,
 * fetched through the same fetcher as the walk's own listing requests. ExportFolder then builds
 * rows from the walked files and the SHA1 cache, appends them to the three export files and
 * records a written export in the history. The report it fills feeds the summary message, and
 * ResolveKnownRows fills list rows from the same cache.
 */
#include "FolderExport.h"

#include "DownloadPage.h"
#include "ExportRecord.h"
#include "LinkResolution.h"
#include "PageSearch.h"
#include "ResultActions.h"
#include "StoredSha1s.h"
#include "browser/ListingRows.h"
#include "browser/SizeText.h"
#include "platform/Desktop.h"
#include "service/Exchange.h"
#include "service/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {

// Both callers reach this before any file is opened, so the message always closes with the
// nothing-written words.
void tellFailure(const QString& what)
{
    CurrentDesktop().showMessage(what + u'\n' + NothingWrittenText(),
                                 QCoreApplication::translate("FolderExport", "提示"),
                                 Desktop::Icon::Information);
}

// Why `page` gave no SHA1 for good; empty when it was read.
QString pageFailure(const HttpResult& page)
{
    // An exchange failure comes first, and a transient one adds that its retries were spent; an
    // empty body is a failure too; any other page counts as read, even when it holds no SHA1.
    if (const QString text = ExchangeFailureText(page); !text.isEmpty())
        return text + (IsTransientFailure(page) ? RetriesSpentText() : QString());
    if (page.body.isEmpty())
        return QCoreApplication::translate("FolderExport", "服务器返回了空白页面");
    return {};
}

/** The SHA1 step of a walk: each listing page's files whose SHA1 `sha1s` lacks are looked up in
 *  the lasting store at once (unless `refresh`), and the download page of every file still
 *  without one is fetched as soon as the walk finds it, beside the walk's own requests. Each
 *  SHA1 found goes into `sha1s` and the store. */
class Sha1Step
{
public:
    Sha1Step(Sha1Cache& sha1s, Sha1Store& store, bool refresh, RetryingFetcher& fetcher)
        : m_sha1s(sha1s), m_store(store), m_refresh(refresh), m_fetcher(fetcher)
    {
    }

    // m_asked keeps each pick code asked once across listing pages, so a file found twice is
    // neither looked up nor fetched twice. With refresh the store is skipped and every page is
    // fetched, even for a SHA1 the cache holds; otherwise store hits go into the cache and only
    // the keys it lacks are fetched.
    void add(const QList<WalkedFile>& files)
    {
        QList<StoreKey> wanted;
        for (const WalkedFile& file : files) {
            const QString& pickCode = file.entry.pickCode;
            if (pickCode.isEmpty() || (!m_refresh && m_sha1s.contains(pickCode)) ||
                m_asked.contains(pickCode))
                continue;
            m_asked.insert(pickCode);
            wanted.append(StoreKeyOf(file.entry));
        }
        if (!m_refresh && !wanted.isEmpty()) {
            const QHash<QString, QString> stored = m_store.lookUp(wanted);
            m_sha1s.insert(stored);
            wanted.removeIf([&](const StoreKey& key) { return stored.contains(key.pickCode); });
        }
        for (const StoreKey& key : wanted) {
            // Each answer comes back to take with its own copy of the key; the lambda holds this,
            // so the step must live while fetches are pending.
            m_fetcher.submit(DownloadPageRequest(key.pickCode),
                             [this, key](const HttpResult& page) { take(key, page); });
        }
    }

    /** Empty when every page was fetched; else what to tell the user of the first file, in
     *  walk order, whose page failed. */
    QString failure(const QList<WalkedFile>& files) const
    {
        // Only the first failure in walk order is named, for example "无法获取文件“a/b.txt”的下载页："
        // followed by its reason.
        for (const WalkedFile& file : files) {
            const QString reason = m_failures.value(file.entry.pickCode);
            if (!reason.isEmpty())
                return QCoreApplication::translate("FolderExport", "无法获取文件“%1”的下载页：%2")
                    .arg(file.path, reason);
        }
        return {};
    }

    /** Takes every file whose page failed out of `walk` into its skipped paths, in walk order. */
    void leaveOutFailed(WalkResult& walk) const
    {
        // The files leave walk.files and join walk.skipped in walk order, each with its page's
        // reason.
        walk.files.removeIf([&](const WalkedFile& file) {
            const QString reason = m_failures.value(file.entry.pickCode);
            if (reason.isEmpty())
                return false;
            walk.skipped.append({file.path, reason});
            return true;
        });
    }

private:
    // A page read without a SHA1 records neither a failure nor a SHA1, so its row later gets an
    // empty SHA1 in front of its standard form.
    void take(const StoreKey& key, const HttpResult& page)
    {
        if (const QString reason = pageFailure(page); !reason.isEmpty()) {
            m_failures.insert(key.pickCode, reason);
        } else if (const QString sha1 = FindSha1(page.body); !sha1.isEmpty()) {
            m_sha1s.insert(key.pickCode, sha1);
            m_store.remember(key, sha1);
        }
    }

    Sha1Cache& m_sha1s;
    Sha1Store& m_store;
    bool m_refresh;
    RetryingFetcher& m_fetcher;
    QSet<QString> m_asked;
    QHash<QString, QString> m_failures; // why a page failed, by pick code
};

// A file without a pick code gets no row; a file that has no SHA1 in the cache gets an empty one.
QList<ExportRow> exportRowsOf(const QList<WalkedFile>& files, const Sha1Cache& sha1s)
{
    QList<ExportRow> rows;
    for (const WalkedFile& file : files) {
        if (!file.entry.pickCode.isEmpty())
            rows.append(ExportRowOf(file, sha1s.value(file.entry.pickCode)));
    }
    return rows;
}

} // namespace

// The row's name is the walk path relative to the exported folder, and its standard form puts the
// SHA1 first.
ExportRow ExportRowOf(const WalkedFile& file, const QString& sha1)
{
    return {file.path, SizeText(file.entry), file.entry.pickCode,
            sha1 + StandardFormText(file.entry)};
}

// With findSha1s false, wanted stays empty, so the walk finds no SHA1s at all.
WalkResult ListFolder(const WalkScope& scope, Sha1Cache& sha1s, bool findSha1s,
                      ExportProgress* progress, const RetryPolicy& policy)
{
    Sha1Wanted wanted;
    if (findSha1s)
        wanted = [](const WalkedFile&) { return true; };
    return ListFolderFindingSha1s(scope, sha1s, wanted, progress, policy);
}

WalkResult ListFolderFindingSha1s(const WalkScope& scope, Sha1Cache& sha1s,
                                  const Sha1Wanted& wanted, ExportProgress* progress,
                                  const RetryPolicy& policy)
{
    // The store is opened for the whole walk, and the step shares the walk's fetcher, so its page
    // fetches run beside the listing requests.
    ReportedWalk reported(progress, policy);
    Sha1Store store(Sha1StoreOrigin());
    Sha1Step sha1Step(sha1s, store, scope.refresh, reported.fetcher());
    std::function<void(const QList<WalkedFile>&)> filesFound;
    // Without a wanted test, filesFound stays empty and the walk runs with no SHA1 step; otherwise
    // only the files that pass the test are handed to add.
    if (wanted) {
        filesFound = [&](const QList<WalkedFile>& files) {
            QList<WalkedFile> picked;
            std::copy_if(files.begin(), files.end(), std::back_inserter(picked), wanted);
            sha1Step.add(picked);
        };
    }
    WalkResult walk = reported.run(scope, filesFound);
    // Page failures count only when the walk itself neither was cancelled nor failed: keepGoing
    // skips the failed files, and otherwise the first of them fails the whole walk.
    if (!walk.cancelled && walk.failure.isEmpty()) {
        if (scope.keepGoing)
            sha1Step.leaveOutFailed(walk);
        else
            walk.failure = sha1Step.failure(walk.files);
    }
    // Any failure empties the files, so nothing is exported from a partial walk.
    if (!walk.failure.isEmpty())
        walk.files.clear();
    return walk;
}

ExportOutcome ExportFolder(const WalkScope& scope, const QString& account, Sha1Cache& sha1s,
                           ExportProgress* progress, const RetryPolicy& policy,
                           const QString& folder, FolderExportReport* report)
{
    // Without a session cookie no walk starts; the user is asked to log in and the outcome is
    // FetchFailed.
    if (SessionCookie().isEmpty()) {
        CurrentDesktop().showMessage(
            QCoreApplication::translate("FolderExport", "请先登录，再导出目录。"),
            QCoreApplication::translate("FolderExport", "提示"), Desktop::Icon::Information);
        return ExportOutcome::FetchFailed;
    }
    const WalkResult walk = ListFolder(scope, sha1s, true, progress, policy);
    if (walk.cancelled)
        return ExportOutcome::Cancelled;
    if (!walk.failure.isEmpty()) {
        tellFailure(walk.failure);
        return ExportOutcome::FetchFailed;
    }
    const QList<ExportRow> rows = exportRowsOf(walk.files, sha1s);
    const ExportOutcome outcome = AppendExtractionSections(account, rows, folder);
    // History is recorded only for a written export; the report, filled on every outcome past the
    // walk, stays untouched on the earlier returns.
    if (outcome == ExportOutcome::Written)
        RecordExport(account, scope.shownFolder, folder, rows);
    if (report) {
        *report = {int(rows.size()), walk.counts.filesFilteredOut, walk.skipped,
                   PlainExportFile(account, folder),
                   scope.sharedBefore ? std::optional(walk.counts.filesSharedBefore)
                                      : std::nullopt};
    }
    return outcome;
}

void ShowFolderExportSummary(const FolderExportReport& report)
{
    QString text =
        QCoreApplication::translate(
            "FolderExport", "已写入 %1 行。\n被筛选排除的文件：%2 个\n跳过的文件和目录：%3 个\n")
            .arg(report.rowsWritten)
            .arg(report.filesFilteredOut)
            .arg(report.skipped.size());
    // The optional is tested for a value, so a count of zero is still shown when "only new files"
    // was on.
    if (report.filesSharedBefore)
        text += QCoreApplication::translate(
                    "FolderExport", "曾经导出过而略去的文件：%1 个（计入被筛选排除的文件）\n")
                    .arg(*report.filesSharedBefore);
    // At most SummarySkippedShown paths are listed: with 12 skipped and a limit of 10, ten are
    // listed and "另有 2 个" closes the list.
    for (qsizetype i = 0; i < std::min<qsizetype>(report.skipped.size(), SummarySkippedShown); ++i)
        text += QCoreApplication::translate("FolderExport", "    %1：%2\n")
                    .arg(report.skipped[i].path, report.skipped[i].reason);
    if (report.skipped.size() > SummarySkippedShown)
        text += QCoreApplication::translate("FolderExport", "    ……另有 %1 个\n")
                    .arg(report.skipped.size() - SummarySkippedShown);
    // The folder is captured by value, because the action runs after this function has returned.
    const QString folder = QFileInfo(report.plainFile).path();
    text += QCoreApplication::translate("FolderExport", "提取式文件：%1")
                .arg(QDir::toNativeSeparators(report.plainFile));
    CurrentDesktop().showActionMessage(
        text, QCoreApplication::translate("FolderExport", "导出完成"),
        QCoreApplication::translate("FolderExport", "打开所在文件夹"),
        [folder] { OpenTarget(folder); });
}

// Only rows whose standard form is still unresolved and whose pick code has a SHA1 in the cache
// are changed.
void ResolveKnownRows(FileList& list, const Sha1Cache& sha1s)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString sha1 = sha1s.value(list.text(row, Column::PickCode));
        if (!sha1.isEmpty() && IsUnresolved(list.text(row, Column::StandardForm)))
            ResolveRowSha1(list, row, sha1);
    }
}
