#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

/** One file an export wrote a row for, as the history keeps it. */
struct SharedFile
{
    QString pickCode;
    QString sha1; // upper case
    qint64 size = 0;
    QString path; // the row's name: below the exported folder, or the list's name
    QString name; // the name its link gives, the path's last step
};

/** One export that wrote its files: when, for whom, from where to where, and what. */
struct ExportRun
{
    qint64 number = 0; // given by the history, counted from 1
    QDateTime time;    // UTC
    QString account;
    QString origin;       // the service's, as the SHA1 store names it
    QString folder;       // the drive folder exported, as the user named or saw it
    QString outputFolder; // where the export files were written, absolute
    int rows = 0;
    QList<SharedFile> files; // only when asked for
};
