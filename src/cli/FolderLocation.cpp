/*
 * Turns a folder given as a slash path, or as "cid:" and an id, into the folder's id. A path is
 * walked from the root id "0", one listing per step, each listing the current folder with its
 * folder rows. Exactly one folder with the step's name must be found. A listing failure, a missing
 * name or a repeated name sets `problem` and gives nothing, while a cancelled listing gives
 * nothing with `problem` left as it was.
 */
#include "FolderLocation.h"

#include "ProgressLine.h"
#include "export/FolderWalk.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString FolderIdPrefix = QStringLiteral("cid:");

QString shown(const QStringList& steps)
{
    return u'/' + steps.join(u'/');
}

} // namespace

std::optional<QString> ResolveFolder(const QString& folder, const QString& sortOrder,
                                     ProgressLine& progress, const RetryPolicy& policy,
                                     QString& problem)
{
    // "cid:123" gives "123" at once, without any listing.
    if (folder.startsWith(FolderIdPrefix))
        return folder.mid(FolderIdPrefix.size());
    // Empty parts are dropped, so "/a//b/" is the steps a and b, while "" or "/" gives the root
    // "0" without listing.
    const QStringList steps = folder.split(u'/', Qt::SkipEmptyParts);
    QString folderId = QStringLiteral("0");
    for (qsizetype step = 0; step < steps.size(); ++step) {
        WalkScope scope;
        scope.query.sortOrder = sortOrder;
        scope.query.folderId = folderId;
        scope.includeFolderRows = true;
        const WalkResult listing = ReportedWalk(&progress, policy).run(scope);
        progress.carryPages();
        if (listing.cancelled)
            return std::nullopt;
        // The steps walked so far, for messages: "/" at the first step, then for example "/a".
        const QString parent = shown(steps.first(step));
        if (!listing.failure.isEmpty()) {
            problem = QCoreApplication::translate("FolderLocation", "cannot list \"%1\": %2")
                          .arg(parent, listing.failure);
            return std::nullopt;
        }
        QStringList matches;
        for (const WalkedFile& walked : listing.files) {
            // Only folders whose name is exactly the step count; a file of that name is passed
            // over.
            if (walked.entry.isFolder && walked.entry.name == steps[step])
                matches.append(walked.entry.id);
        }
        if (matches.isEmpty()) {
            problem = QCoreApplication::translate("FolderLocation", "no folder \"%1\" in \"%2\"")
                          .arg(steps[step], parent);
            return std::nullopt;
        }
        // The ids are listed each with "cid:", as in "cid:11, cid:12", so one can be given back as
        // the folder.
        if (matches.size() > 1) {
            problem = QCoreApplication::translate(
                          "FolderLocation",
                          "\"%1\" holds %2 folders named \"%3\" (%4%5); name one by its id")
                          // One arg() for all: a folder name holding "%3" stays as it is.
                          .arg(parent, QString::number(matches.size()), steps[step], FolderIdPrefix,
                               matches.join(QStringLiteral(", ") + FolderIdPrefix));
            return std::nullopt;
        }
        folderId = matches.first();
    }
    return folderId;
}
