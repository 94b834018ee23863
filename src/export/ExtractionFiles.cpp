#include "ExtractionFiles.h"

#include "AccountFileName.h"
#include "platform/Desktop.h"
#include "text/GbkText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <array>
#include <memory>
#include <vector>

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

// Why writing to `file` failed, in the run's language; a full disk names the file's folder.
QString writeFailureCause(const QFile& file)
{
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("ExtractionFiles",
                                           "磁盘已满：文件夹 %1 所在的磁盘没有剩余空间")
            .arg(QDir::toNativeSeparators(QFileInfo(file.fileName()).absolutePath()));
    return QCoreApplication::translate("ExtractionFiles", "无法写入（%1）").arg(file.errorString());
}

// Writes all of `bytes`. A write cut short reports no error of its own, so the rest is written
// again: the next write fails with the cause (a full disk, a size limit).
bool writeAll(QFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// One export file opened for its section, with what it was before: the three sections are
// appended as one, so a failure puts every file back as it found it.
struct OpenedFile
{
    std::unique_ptr<QFile> file;
    qint64 oldSize = 0;
    bool made = false; // the export made the file: undoing removes it
};

void undoAppends(std::vector<OpenedFile>& opened)
{
    for (OpenedFile& entry : opened) {
        if (entry.made) {
            entry.file->remove();
        } else {
            entry.file->resize(entry.oldSize);
            entry.file->close();
        }
    }
}

void reportWriteFailure(const QString& fileName, const QString& reason)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    CurrentDesktop().showMessage(
        QCoreApplication::translate("ExtractionFiles", "导出文件 %1 无法写入：%2")
                .arg(path, reason) +
            u'\n' + NothingWrittenText(),
        QCoreApplication::translate("ExtractionFiles", "错误"), Desktop::Icon::Warning);
}

// Opens all three files before writing any, then appends each section; the first failure
// undoes what was done and is reported.
ExportOutcome writeSections(const EncodedSections& sections)
{
    std::vector<OpenedFile> opened;
    const auto fail = [&](const QFile& file, const QString& reason) {
        undoAppends(opened);
        reportWriteFailure(file.fileName(), reason);
        return ExportOutcome::WriteFailed;
    };
    for (const EncodedSection& section : sections) {
        OpenedFile entry{std::make_unique<QFile>(section.fileName), 0,
                         !QFileInfo::exists(section.fileName)};
        if (!entry.file->open(QIODevice::Append | QIODevice::Unbuffered))
            return fail(*entry.file, openFailureCause(*entry.file));
        entry.oldSize = entry.file->size();
        opened.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!writeAll(*opened[i].file, sections[i].bytes))
            return fail(*opened[i].file, writeFailureCause(*opened[i].file));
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
