/*
 * Both entry points, the file dialog and a drop of local files, end in checkLinkFiles. That method
 * refuses while an export runs, without a session cookie, or when no link was read. It reads every
 * file into one LinkCollector and stops at the first unreadable file. It then runs CheckLinks
 * inside runExport, so the window is disabled meanwhile and closing it can cancel the check. The
 * SHA1s gathered during the walk are applied to the list's rows whatever the outcome, and a
 * LinkCheckDialog shows the entries with the count of refused items.
 */
#include "ExportProgressDialog.h"
#include "LinkCheckDialog.h"
#include "export/LinkCheck.h"
#include "frmTest.h"
#include "links/LinkReader.h"
#include "platform/Desktop.h"
#include "service/Session.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>

// "检查链接文件…": link files, picked or dropped onto the window, checked against the current
// folder as the folder export walks it, with the same progress and Cancel.

namespace {

// The local files of a drag; empty when it carries anything else.
QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    // A single URL that is not a local file empties the whole result, even when the others are
    // local.
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

void frmTest::pickLinkFiles()
{
    auto* dialog = new QFileDialog(this, tr("选择链接文件"));
    dialog->setObjectName(QStringLiteral("LinkFilesPicker"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilters({tr("文本文件 (*.txt)"), tr("所有文件 (*)")});
    // filesSelected fires only on acceptance with files, so a cancelled picker never reaches
    // checkLinkFiles.
    connect(dialog, &QFileDialog::filesSelected, this, &frmTest::checkLinkFiles);
    dialog->open();
}

void frmTest::checkLinkFiles(const QStringList& files)
{
    // m_runningExport is set for the check's own run too, so a second check cannot start inside a
    // running one.
    if (m_runningExport || files.isEmpty())
        return;
    if (SessionCookie().isEmpty()) {
        CurrentDesktop().showMessage(tr("请先登录，再检查链接文件。"), tr("提示"),
                                     Desktop::Icon::Information);
        return;
    }
    // One collector gathers the links of all files; its reading holds both the links and the
    // refused items.
    LinkCollector read;
    for (const QString& file : files) {
        QString error;
        // The first unreadable file ends the whole request, and no file is checked.
        if (!ReadLinkFile(file, read, error)) {
            CurrentDesktop().showMessage(
                tr("无法读取链接文件“%1”：%2").arg(QDir::toNativeSeparators(file), error),
                tr("提示"), Desktop::Icon::Warning);
            return;
        }
    }
    if (read.reading.links.isEmpty()) {
        CurrentDesktop().showMessage(tr("所选文件中没有链接。"), tr("提示"),
                                     Desktop::Icon::Information);
        return;
    }

    ExportProgressDialog progress(this, tr("检查链接文件"), true, Qt::NonModal);
    // Unlike the folder export, this scope takes no filter or keep-going setting from the export
    // options; the subfolders box decides the depth.
    const WalkScope scope = ScopeOfListing(m_browser.state(), m_browser.state().folderId(),
                                           m_subfoldersBox->isChecked());
    LinkCheckResult result;
    // The check writes nothing; its result, not the export's outcome, says how it went.
    runExport(progress, [&] {
        result = CheckLinks(read.reading.links, scope, false, m_sha1s, &progress);
        return ExportOutcome::Written;
    });
    // Done before the outcome checks, so the SHA1s learned by a cancelled or failed walk still
    // reach the rows.
    ResolveKnownRows(m_fileList, m_sha1s);
    if (result.walk.cancelled)
        return;
    if (!result.walk.failure.isEmpty()) {
        CurrentDesktop().showMessage(result.walk.failure, tr("提示"), Desktop::Icon::Information);
        return;
    }
    auto* dialog = new LinkCheckDialog(result.entries, read.reading.refused.size(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void frmTest::dragEnterEvent(QDragEnterEvent* event)
{
    // No acceptance means no drop is offered: during an export, or when any dragged item is not a
    // local file.
    if (!m_runningExport && !localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmTest::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    // The files are read again from the drop's own data; checkLinkFiles still refuses them while
    // an export runs.
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    checkLinkFiles(files);
}
