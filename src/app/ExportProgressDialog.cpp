/*
 * Shows export progress in a QProgressDialog created only on the first report, so an export that
 * never reports opens no window; every report updates the range, value and label.
 */
#include "ExportProgressDialog.h"

#include <QProgressDialog>

ExportProgressDialog::ExportProgressDialog(QWidget* parent, const QString& title, bool withFolders,
                                           Qt::WindowModality modality)
    : m_parent(parent), m_title(title), m_withFolders(withFolders), m_modality(modality)
{
}

ExportProgressDialog::~ExportProgressDialog()
{
    delete m_dialog;
}

void ExportProgressDialog::report(const ExportCounts& counts)
{
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("ExportProgress"));
        m_dialog->setWindowTitle(m_title);
        m_dialog->setCancelButtonText(tr("取消"));
        m_dialog->setWindowModality(m_modality);
        // Shows at once, and stays open and unreset when the value reaches the maximum.
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        // Cancel calls cancel() on cancelToken(); with the dialog as context, the connection ends
        // with it.
        QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog,
                         [this] { cancelToken().cancel(); });
        m_dialog->show();
    }
    // A maximum of at least 1 keeps a count of zero pages from making a 0 to 0 range.
    m_dialog->setMaximum(std::max(counts.pagesToFetch, 1));
    m_dialog->setValue(counts.pagesFetched);
    const QString pages =
        QStringLiteral("%1 / %2").arg(counts.pagesFetched).arg(counts.pagesToFetch);
    m_dialog->setLabelText(!m_withFolders ? pages
                                          : tr("已遍历目录 %1 个，找到文件 %2 个\n已获取页面 %3")
                                                .arg(counts.foldersWalked)
                                                .arg(counts.filesFound)
                                                .arg(pages));
}
