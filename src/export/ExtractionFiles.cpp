#include "ExtractionFiles.h"

#include "AccountFileName.h"
#include "platform/Desktop.h"
#include "text/GbkText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>
#include <array>

namespace {

struct EncodedSection
{
    QString fileName;
    QByteArray bytes;
};
using EncodedSections = std::array<EncodedSection, 3>;

EncodedSections encodeSections(const QString& account, const QList<ExportRow>& rows,
                               const QString& folder)
{
    const std::array<ExtractionFile, 3> files = ExtractionFileSet(account);
    EncodedSections sections;
    for (std::size_t i = 0; i < files.size(); ++i) {
        sections[i] = {folder.isEmpty() ? files[i].fileName
                                        : QDir(folder).filePath(files[i].fileName),
                       EncodeGbkText(ExtractionSection(files[i], rows))};
    }
    return sections;
}

// Why `file` could not be opened for appending, in the run's language: the system's own words
// come in the system's language, so the common causes are told apart here and its words are
// kept for the rest.
QString openFailureCause(const QFile& file)
{
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("ExtractionFiles", "文件夹 %1 不存在")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (info.isDir())
        return QCoreApplication::translate("ExtractionFiles", "那里已有一个同名的文件夹");
    if (QStorageInfo(folder.absoluteFilePath()).isReadOnly())
        return QCoreApplication::translate("ExtractionFiles", "文件系统是只读的");
    if (info.exists() ? !info.isWritable() : !folder.isWritable())
        return QCoreApplication::translate("ExtractionFiles", "没有写入权限");
    return QCoreApplication::translate("ExtractionFiles", "无法打开（%1）").arg(file.errorString());
}

// Why the write of `size` bytes to `file` wrote only `written`.
QString writeFailureCause(const QFile& file, qint64 written, qint64 size)
{
    // A write cut short reports no error of its own (the next one would).
    if (written > 0)
        return QCoreApplication::translate("ExtractionFiles", "只写入了 %1 字节（共 %2 字节）")
            .arg(written)
            .arg(size);
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("ExtractionFiles", "磁盘空间不足");
    return QCoreApplication::translate("ExtractionFiles", "无法写入（%1）").arg(file.errorString());
}

// Appends `bytes` with a single write. On failure the file is cut back to its old end, so it
// never keeps part of a section, and `reason` tells why.
bool appendToFile(const QString& fileName, const QByteArray& bytes, QString& reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        reason = openFailureCause(file);
        return false;
    }
    const qint64 oldSize = file.size();
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return true;
    reason = writeFailureCause(file, written, bytes.size());
    file.resize(oldSize);
    return false;
}

void reportWriteFailure(const QString& fileName, const QString& reason,
                        const QStringList& writtenFiles)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const QString written =
        writtenFiles.isEmpty()
            ? NothingWrittenText()
            : QCoreApplication::translate("ExtractionFiles", "本次导出已写入：%1")
                  .arg(writtenFiles.join(QCoreApplication::translate("ExtractionFiles", "、")));
    CurrentDesktop().showMessage(
        QCoreApplication::translate("ExtractionFiles", "导出文件 %1 无法写入：%2")
                .arg(path, reason) +
            u'\n' + written,
        QCoreApplication::translate("ExtractionFiles", "错误"), Desktop::Icon::Warning);
}

ExportOutcome writeSections(const EncodedSections& sections)
{
    QStringList writtenFiles;
    for (const EncodedSection& section : sections) {
        QString reason;
        if (!appendToFile(section.fileName, section.bytes, reason)) {
            reportWriteFailure(section.fileName, reason, writtenFiles);
            return ExportOutcome::WriteFailed;
        }
        writtenFiles.append(section.fileName);
    }
    return ExportOutcome::Written;
}

} // namespace

std::optional<ExportOutcome> RefuseAccount(const QString& account)
{
    if (account.isEmpty())
        return ExportOutcome::NoAccount;
    if (!CanNameExportFiles(account)) {
        ReportUnusableAccount(account);
        return ExportOutcome::UnusableAccount;
    }
    return std::nullopt;
}

QString NothingWrittenText()
{
    return QCoreApplication::translate("ExtractionFiles", "本次导出没有写入任何文件。");
}

QString PlainExportFile(const QString& account, const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(ExtractionFileSet(account).front().fileName))
        .absoluteFilePath();
}

ExportOutcome AppendExtractionSections(const QString& account, const QList<ExportRow>& rows,
                                       const QString& folder)
{
    return writeSections(encodeSections(account, rows, folder));
}
