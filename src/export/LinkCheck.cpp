/*
 * Checks a list of links against a folder's files by a key of size and SHA1. CheckLinks walks the
 * folder, finding SHA1s only for files of a size some link has (every file with both), keys each
 * walked file and maps each key to its first path in walk order. Each link is then marked found or
 * missing, and with both the files whose key no link names follow as unlinked.
 */
#include "LinkCheck.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// The key of a walked file whose size and SHA1 are known.
std::optional<LinkKey> keyOf(const WalkedFile& file, const Sha1Cache& sha1s)
{
    const std::optional<qint64> size = file.entry.wholeSize();
    // A pick code with no SHA1 in the session, or one whose text fromHex rejects, gives no key, as
    // does a file of unknown size.
    const std::optional<Sha1> sha1 = Sha1::fromHex(sha1s.value(file.entry.pickCode).toLatin1());
    if (!size || !sha1)
        return std::nullopt;
    return LinkKey{*size, *sha1};
}

CheckedEntry unlinkedEntry(const WalkedFile& file, const std::optional<LinkKey>& key)
{
    CheckedEntry entry;
    entry.state = LinkState::Unlinked;
    entry.path = file.path;
    entry.link.size = file.entry.wholeSize().value_or(0);
    entry.link.pickCode = file.entry.pickCode;
    entry.sha1Known = key.has_value();
    if (key)
        entry.link.sha1 = key->sha1;
    return entry;
}

} // namespace

bool EveryLinkFound(const LinkCheckResult& result)
{
    return std::all_of(result.entries.begin(), result.entries.end(),
                       [](const CheckedEntry& entry) { return entry.state == LinkState::Found; });
}

LinkCheckResult CheckLinks(const QList<Link>& links, const WalkScope& scope, bool both,
                           Sha1Cache& sha1s, ExportProgress* progress, const RetryPolicy& policy)
{
    QSet<qint64> sizes;
    for (const Link& link : links)
        sizes.insert(link.size);
    // Captures by reference; it is called only during the walk below.
    const Sha1Wanted wanted = [&](const WalkedFile& file) {
        const std::optional<qint64> size = file.entry.wholeSize();
        return both || (size && sizes.contains(*size));
    };
    LinkCheckResult result;
    result.walk = ListFolderFindingSha1s(scope, sha1s, wanted, progress, policy);
    // A stopped walk comes back with no entries.
    if (result.walk.cancelled || !result.walk.failure.isEmpty())
        return result;

    QHash<LinkKey, QString> paths; // the first file of each key, in walk order
    QList<std::optional<LinkKey>> fileKeys;
    fileKeys.reserve(result.walk.files.size());
    for (const WalkedFile& file : std::as_const(result.walk.files)) {
        fileKeys.append(keyOf(file, sha1s));
        // Only the first file of each key keeps its path: of two copies of one file, a matching
        // link names the one met first in walk order.
        if (fileKeys.last() && !paths.contains(*fileKeys.last()))
            paths.insert(*fileKeys.last(), file.path);
    }
    QSet<LinkKey> named;
    for (const Link& link : links) {
        const LinkKey key = KeyOf(link);
        const auto path = paths.constFind(key);
        const bool found = path != paths.cend();
        result.entries.append(
            {found ? LinkState::Found : LinkState::Missing, link, true, found ? *path : QString()});
        named.insert(key);
    }
    if (both) {
        for (qsizetype i = 0; i < result.walk.files.size(); ++i) {
            // A file whose key matches any link is not unlinked, even a second copy the link's
            // path does not name; a file with no key is always unlinked.
            if (!fileKeys[i] || !named.contains(*fileKeys[i]))
                result.entries.append(unlinkedEntry(result.walk.files[i], fileKeys[i]));
        }
    }
    return result;
}
