/*
 * Maps each file directly in a folder to its bytes; a file that fails to open maps to empty bytes.
 */
#include "FolderBytes.h"

#include <QDir>
#include <QFile>

QMap<QString, QByteArray> FolderBytes(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}
