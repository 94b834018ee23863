/*
 * Writes text as UTF-8 and returns the path only when every byte was written.
 */
#include "TextFile.h"

#include <QFile>

QString WriteUtf8File(const QString& path, const QString& text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}
