#pragma once

#include "FolderWalk.h"

#include <QList>
#include <QStringList>

/** What a folder export would do with the files its walk found, told without fetching a
 *  download page or writing anything. */
struct ExportPlan
{
    QList<WalkedFile> files; // those it would write a row for, in walk order
    int storedSha1s = 0;     // files whose SHA1 the lasting store holds (each pick code once)
    int pagesToFetch = 0;    // download pages it would fetch
    QStringList exportFiles; // the absolute paths of the files it would append a section to
};

/** The plan for exporting `files` (a walk's, every filter applied) of `account` into `folder`
 *  (empty: the working folder). The store is read when it exists and never made or written;
 *  with `refresh` every file's page would be fetched. */
ExportPlan PlanExport(const QList<WalkedFile>& files, const QString& account, const QString& folder,
                      bool refresh);
