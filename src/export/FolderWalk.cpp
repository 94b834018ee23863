/*
 * Lists a drive folder, and on request its subfolders, by fetching listing pages through a
 * RetryingFetcher whose answers may come in any order, then rebuilds walk order once every answer
 * is in. Walk keeps one Folder per folder met, in m_folders. takePage and takeEntries store each
 * answer by folder index and page number and queue further pages. gather runs once, after the
 * fetcher settles, and reads those slots depth first. A failure either stops the fetcher or, with
 * keepGoing, marks one folder skipped; ReportedWalk ties a walk's counts and fetcher to an
 * ExportProgress.
 */
#include "FolderWalk.h"

#include "browser/ListingPage.h"
#include "browser/ListingState.h"
#include "service/Exchange.h"
#include "service/RetryingFetcher.h"
#include "service/UnescapeText.h"
#include "service/httpxml.h"

#include <QCoreApplication>
#include <QSet>
#include <optional>
#include <vector>

namespace {

constexpr qint64 PageSize = ListingState::PageSize;

/** One entry of a folder's listing, and the subfolder walked from it, if any. */
struct Entry
{
    WalkedFile item;
    // Stays -1 for a file, for a folder met before and for one not listed; a folder too deep still
    // gets an index, so gather can report it as skipped.
    int subfolder = -1; // the folder's place in Walk::m_folders when it is walked from here
};

/** A folder the walk lists, and what its pages gave so far. */
struct Folder
{
    QString id;
    QString path; // relative to the walked folder; empty for the walked folder itself
    int depth = 0;
    // Set by page 0; later pages are requested only after it, so they always compare against it.
    qint64 count = -1;         // known once its first page is in
    // Sized once page 0 is in; a slot stays empty until its page arrives, and failFolder and
    // gather clear the slots.
    QList<QList<Entry>> pages; // by page number
    // When this reaches pages.size(), the folder counts as walked.
    int pagesIn = 0;
    QString skipReason; // with keepGoing: why it is left out; empty while it is walked
};

QString joinPath(const QString& folderPath, const QString& name)
{
    return folderPath.isEmpty() ? name : folderPath + u'/' + name;
}

QString folderName(const Folder& folder)
{
    return folder.path.isEmpty()
               ? QCoreApplication::translate("FolderWalk", "当前目录")
               : QCoreApplication::translate("FolderWalk", "目录“%1”").arg(folder.path);
}

bool listsFolders(const WalkScope& scope)
{
    // Categories read through the lists endpoint have no folders of their own, so no subfolder is
    // listed for them even when asked.
    return scope.includeSubfolders && !UsesListsEndpoint(scope.query.categoryCode);
}

class Walk
{
public:
    Walk(const WalkScope& scope, RetryingFetcher& fetcher, ExportCounts& counts,
         const WalkListener& listener)
        : m_scope(scope), m_fetcher(fetcher), m_counts(counts), m_listener(listener)
    {
    }

    WalkResult run()
    {
        // Marking the walked folder as seen keeps a listing that names it again from walking it a
        // second time.
        m_seen.insert(m_scope.query.folderId);
        addFolder(Folder{m_scope.query.folderId, QString(), 0, -1, {}, 0, {}});
        // The fetcher runs until every queued page has settled or it is stopped; a false return is
        // read as a cancel.
        m_result.cancelled = !m_fetcher.run();
        // A service that stopped answering stops the walk, whatever it would keep going past.
        if (!m_fetcher.serviceHalt().isEmpty())
            m_result.failure = m_fetcher.serviceHalt();
        // gather runs only for a walk that neither failed nor was cancelled, so such a result
        // holds no files.
        if (m_result.failure.isEmpty() && !m_result.cancelled)
            gather(0);
        CountPages(m_counts, m_fetcher);
        // WalkFolder builds a temporary Walk and calls run once, so the result can be moved out.
        return std::move(m_result);
    }

private:
    bool stopped() const { return !m_result.failure.isEmpty() || m_fetcher.cancelled(); }

    void report()
    {
        CountPages(m_counts, m_fetcher);
        if (m_listener.report)
            m_listener.report();
    }

    void fail(const QString& failure)
    {
        // The first failure is the one reported; later ones, from answers already on their way,
        // are dropped.
        if (m_result.failure.isEmpty())
            m_result.failure = failure;
        m_fetcher.stop();
    }

    // A folder that cannot be walked: with keepGoing it is left out, with all it holds, and the
    // walk goes on; otherwise the walk stops.
    void failFolder(int index, const QString& failure)
    {
        if (!m_scope.keepGoing) {
            fail(failure);
            return;
        }
        Folder& folder = m_folders[std::size_t(index)];
        // Keeps the first reason; clearing the pages drops what was read, and the skipReason makes
        // takePage ignore the folder's later answers.
        if (folder.skipReason.isEmpty())
            folder.skipReason = failure;
        folder.pages.clear();
    }

    void addFolder(Folder folder)
    {
        m_folders.push_back(std::move(folder));
        // Each folder starts with page 0 alone, since its count, and so its number of pages, is
        // unknown until that page is in.
        requestPage(int(m_folders.size()) - 1, 0);
    }

    void requestPage(int folder, qint64 offset)
    {
        ListingQuery query = m_scope.query;
        query.folderId = m_folders[std::size_t(folder)].id;
        query.offset = QString::number(offset);
        // The callback captures the folder's index, not a reference, because m_folders grows as
        // subfolders are met and may move its elements.
        m_fetcher.submit(
            ServiceHttpRequest(QStringLiteral("GET"), ListingAddress(query), QString()),
            [this, folder, offset](const HttpResult& result) { takePage(folder, offset, result); },
            RetryingFetcher::Turn::Soon);
    }

    void takePage(int index, qint64 offset, const HttpResult& result)
    {
        // Answers that arrive after the walk stopped, or for a folder already left out, are
        // dropped.
        if (stopped() || !m_folders[std::size_t(index)].skipReason.isEmpty())
            return;
        const std::optional<ListingPage> page = readPage(index, offset, result);
        if (!page)
            return;
        Folder& folder = m_folders[std::size_t(index)];
        if (offset == 0) {
            folder.count = page->count;
            if (!withinBounds(index))
                return;
            // Rounds the count up to whole pages, with at least one: a count of 2×PageSize+1 gives
            // three pages, and an empty folder keeps its single page 0.
            const int pageCount =
                int(std::max<qint64>(1, (folder.count + PageSize - 1) / PageSize));
            folder.pages.resize(pageCount);
            for (int later = 1; later < pageCount; ++later)
                requestPage(index, later * PageSize);
        }
        // Each page must repeat page 0's count and be full except the last: with a count of
        // 2×PageSize+1 the page at offset 2×PageSize must hold exactly one entry. Anything else
        // means the folder changed while it was listed.
        if (page->count != folder.count ||
            page->entries.size() != std::min(PageSize, folder.count - offset)) {
            failFolder(index,
                       QCoreApplication::translate(
                           "FolderWalk",
                           "%1与目录的条目数（%2）不符：目录在导出期间发生了变化，请稍后重新导出")
                           .arg(pageName(folder, offset), QString::number(folder.count)));
            return;
        }
        // The offset is always a multiple of PageSize, so this is the page's slot.
        takeEntries(index, int(offset / PageSize), page->entries);
    }

    // The page's files and folders, in their order; each folder met for the first time is
    // listed from here on.
    void takeEntries(int index, int pageNumber, const QList<DriveEntry>& listed)
    {
        QList<Entry> entries;
        QList<WalkedFile> files;
        for (const DriveEntry& listedEntry : listed) {
            // Taken afresh for each entry because addFolder may grow m_folders and leave an
            // earlier reference dangling.
            const Folder& folder = m_folders[std::size_t(index)];
            const QString path = joinPath(folder.path, listedEntry.name);
            if (!listedEntry.isFolder) {
                // Filter: a file left out is counted, never yielded.
                if (!m_scope.filter.keepsFile(path, listedEntry.wholeSize().value_or(0))) {
                    ++m_counts.filesFilteredOut;
                    continue;
                }
                // Checked after the filter, so a file both leave out is counted once and not as
                // exported before.
                if (m_scope.sharedBefore && m_scope.sharedBefore->contains(listedEntry.pickCode)) {
                    ++m_counts.filesFilteredOut;
                    ++m_counts.filesSharedBefore;
                    continue;
                }
                entries.append(Entry{{path, listedEntry}, -1});
                files.append(entries.last().item);
                continue;
            }
            // Filter: a folder excluded or too deep is neither yielded nor listed.
            if (!m_scope.filter.walksFolder(path, folder.depth + 1))
                continue;
            Entry entry{{path, listedEntry}, -1};
            const QString& id = listedEntry.id;
            // A folder id met before stays a row but is not listed again, so a service naming one
            // folder twice cannot make the walk repeat it or loop.
            if (listsFolders(m_scope) && !m_seen.contains(id)) {
                m_seen.insert(id);
                const Folder subfolder{id, path, folder.depth + 1, -1, {}, 0, {}};
                entry.subfolder = int(m_folders.size());
                // A folder too deep is still pushed, with no request, so its index exists for
                // failFolder and for gather's skipped entry.
                if (subfolder.depth <= MaxWalkDepth) {
                    addFolder(subfolder);
                } else {
                    m_folders.push_back(subfolder);
                    failFolder(
                        entry.subfolder,
                        QCoreApplication::translate("FolderWalk", "%1的层级超过了 %2 层的上限")
                            .arg(folderName(subfolder), QString::number(MaxWalkDepth)));
                    // Without keepGoing the walk has failed here; the page is dropped, and no
                    // files are gathered after a failure anyway.
                    if (stopped())
                        return;
                }
            }
            entries.append(std::move(entry));
        }
        Folder& folder = m_folders[std::size_t(index)];
        folder.pages[pageNumber] = std::move(entries);
        m_counts.filesFound += int(files.size());
        // Only the page that completes the folder counts it as walked, whatever order its pages
        // came in.
        if (++folder.pagesIn == folder.pages.size())
            ++m_counts.foldersWalked;
        report();
        // The listener hears files in the order pages arrive; walk order exists only in the
        // gathered result.
        if (m_listener.filesFound && !files.isEmpty())
            m_listener.filesFound(files);
    }

    // The folder's entries in their order, then each subfolder walked from it in turn.
    void gather(int index)
    {
        const Folder& folder = m_folders[std::size_t(index)];
        if (!folder.skipReason.isEmpty()) {
            // A skipped folder stands in the result for everything below it: "./" for the walked
            // folder, else its path with a trailing slash.
            m_result.skipped.append(
                {folder.path.isEmpty() ? QStringLiteral("./") : folder.path + u'/',
                 folder.skipReason});
            return;
        }
        QList<int> subfolders;
        // Subfolder indexes are collected and gathered only after the folder's own entries, giving
        // a folder's rows and then each subfolder in turn; each page is cleared once its entries
        // are moved out.
        for (QList<Entry>& page : m_folders[std::size_t(index)].pages) {
            for (Entry& entry : page) {
                if (entry.subfolder >= 0)
                    subfolders.append(entry.subfolder);
                if (!entry.item.entry.isFolder || m_scope.includeFolderRows)
                    m_result.files.append(std::move(entry.item));
            }
            page.clear();
        }
        for (const int subfolder : subfolders)
            gather(subfolder);
    }

    bool withinBounds(int index)
    {
        const Folder& folder = m_folders[std::size_t(index)];
        // Checked on the count page 0 gives, before any other page is requested, so an oversized
        // folder costs a single page.
        if (folder.count <= MaxFolderEntries)
            return true;
        failFolder(index,
                   QCoreApplication::translate("FolderWalk", "%1有 %2 个条目，超过了 %3 个的上限")
                       .arg(folderName(folder), QString::number(folder.count),
                            QString::number(MaxFolderEntries)));
        return false;
    }

    static QString pageName(const Folder& folder, qint64 offset)
    {
        return QCoreApplication::translate("FolderWalk", "%1的列表（第 %2 页）")
            .arg(folderName(folder), QString::number(offset / PageSize + 1));
    }

    std::optional<ListingPage> readPage(int index, qint64 offset, const HttpResult& result)
    {
        const Folder& folder = m_folders[std::size_t(index)];
        if (const QString failure = ExchangeFailureText(result); !failure.isEmpty()) {
            failFolder(index,
                       QCoreApplication::translate("FolderWalk", "无法读取%1：%2%3")
                           .arg(pageName(folder, offset), failure,
                                IsTransientFailure(result) ? RetriesSpentText() : QString()));
            return std::nullopt;
        }
        const QString text = UnescapeText(result.body);
        std::optional<ListingPage> page = ReadListingPage(text);
        // Only the walked folder sets folderMissing; a subfolder answering so is just a page that
        // cannot be read.
        if (!page && index == 0 && SaysFolderMissing(text))
            m_result.folderMissing = true;
        if (!page)
            failFolder(index, QCoreApplication::translate("FolderWalk",
                                                          "无法读取%1：服务器的应答不是目录列表")
                                  .arg(pageName(folder, offset)));
        return page;
    }

    const WalkScope& m_scope;
    RetryingFetcher& m_fetcher;
    ExportCounts& m_counts;
    const WalkListener& m_listener;
    QSet<QString> m_seen;
    std::vector<Folder> m_folders; // in the order they were met; the walked folder first
    WalkResult m_result;
};

} // namespace

WalkScope ScopeOfListing(const ListingState& state, const QString& folderId, bool includeSubfolders)
{
    WalkScope scope;
    scope.query = state.query();
    scope.query.folderId = folderId;
    scope.includeSubfolders = includeSubfolders;
    return scope;
}

void CountPages(ExportCounts& counts, const RetryingFetcher& fetcher)
{
    // The fetcher also counts requests the caller queued itself, such as download pages asked for
    // from filesFound.
    counts.pagesToFetch = fetcher.submitted();
    counts.pagesFetched = fetcher.settled();
}

WalkResult WalkFolder(const WalkScope& scope, RetryingFetcher& fetcher, ExportCounts& counts,
                      const WalkListener& listener)
{
    return Walk(scope, fetcher, counts, listener).run();
}

ReportedWalk::ReportedWalk(ExportProgress* progress, const RetryPolicy& policy)
    : m_progress(progress),
      m_fetcher(progress ? &progress->cancelToken() : nullptr, policy, [this] { report(); })
{
}

WalkResult ReportedWalk::run(const WalkScope& scope,
                             const std::function<void(const QList<WalkedFile>&)>& filesFound)
{
    // The fetcher and the walk both report through report(), so the progress hears of page counts
    // and entry counts alike.
    WalkResult walk = WalkFolder(scope, m_fetcher, m_counts, {[this] { report(); }, filesFound});
    walk.counts = m_counts;
    return walk;
}

void ReportedWalk::report()
{
    CountPages(m_counts, m_fetcher);
    if (m_progress)
        m_progress->report(m_counts);
}
