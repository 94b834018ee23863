#pragma once

#include "FolderExport.h"
#include "links/Link.h"

#include <QList>
#include <QString>

/** Where a link or a drive file stands after a check. */
enum class LinkState
{
    Found,    // a drive file has the link's SHA1 and size
    Missing,  // no drive file has
    Unlinked, // a drive file that no link names
};

/** One result of a check: a link and the drive file that holds it, or a drive file that no
 *  link names. */
struct CheckedEntry
{
    LinkState state = LinkState::Missing;
    /** Found and missing: the link as read. Unlinked: the drive file as a link, with its pick
     *  code and no name (the path names it). */
    Link link;
    bool sha1Known = true; // false for an unlinked file whose download page gave no SHA1
    QString path;          // the drive file's, below the folder checked; empty when missing
};

/** What a check found, or why it stopped. */
struct LinkCheckResult
{
    /** The links in their order (each found or missing), then with `both` every unlinked drive
     *  file in walk order. Empty when the walk stopped. */
    QList<CheckedEntry> entries;
    /** The walk's failure, cancel, missing folder and skipped paths; its files are those
     *  checked. */
    WalkResult walk;
};

/** True when every entry is found. */
bool EveryLinkFound(const LinkCheckResult& result);

/** Compares `links` with the files of the folder `scope` names. A link is found when a drive
 *  file has the same SHA1 and size, whatever the names; the path given is the first such file
 *  in walk order. A drive file can match only a link of its size, so only the SHA1s of files
 *  of a size some link has are looked for (with `both`, every file's, to tell the unlinked
 *  ones), as ListFolder looks: `sha1s` and the lasting store first, else the download page.
 *  `progress` (may be null, not owned) hears how far it has come and can cancel. */
LinkCheckResult CheckLinks(const QList<Link>& links, const WalkScope& scope, bool both,
                           Sha1Cache& sha1s, ExportProgress* progress,
                           const RetryPolicy& policy = {});
