/*
 * Carries out the small actions on a resolved link or an export: copying or opening a download
 * link, opening the plain export file and copying the ticked rows' extraction section. Every open
 * goes through OpenTarget, which falls back to the clipboard and a warning when the desktop cannot
 * open the target.
 */
#include "ResultActions.h"

#include "AccountFileName.h"
#include "ExtractionFormat.h"
#include "TickedRowsExport.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>

void CopyLink(const QString& downloadLink)
{
    if (!downloadLink.isEmpty())
        CurrentDesktop().setClipboardText(downloadLink);
}

void OpenTarget(const QString& target)
{
    Desktop& desktop = CurrentDesktop();
    // A successful open ends the action, so the clipboard is changed only when no program could
    // open the target.
    if (desktop.shellOpen(target))
        return;
    desktop.setClipboardText(target);
    desktop.showMessage(
        QCoreApplication::translate(
            "ResultActions", "没有能打开 %1 的程序。\n它已复制到剪贴板，可以粘贴到别处打开。")
            .arg(target),
        QCoreApplication::translate("ResultActions", "无法打开"), Desktop::Icon::Warning);
}

void OpenLink(const QString& downloadLink)
{
    if (!downloadLink.isEmpty())
        OpenTarget(downloadLink);
}

void OpenPlainExportFile(const QString& account, const QString& folder)
{
    if (account.isEmpty())
        return;
    if (!CanNameExportFiles(account)) {
        ReportUnusableAccount(account);
        return;
    }
    // The account is checked before ExtractionFileSet names its files; an empty folder leaves the
    // bare name, relative to the working folder.
    const QString fileName = ExtractionFileSet(account)[0].fileName;
    OpenTarget(folder.isEmpty() ? fileName : QDir(folder).filePath(fileName));
}

void CopyTickedExtraction(FileList& list, ExportProgress* progress)
{
    // An outcome comes back only when the export would stop (a failed fetch or a cancel), and then
    // the clipboard is left alone.
    if (CompleteTickedSha1s(list, progress))
        return;
    // The plain layout is the first of the set; the account only names its file.
    const ExtractionFile plain = ExtractionFileSet(QString()).front();
    CurrentDesktop().setClipboardText(ExtractionSection(plain, ExportedRows(list)));
}

bool AnyRowTicked(const FileList& list)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.isTicked(row))
            return true;
    }
    return false;
}
