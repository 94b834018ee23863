#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

/** Every file directly in `folder`, by name, with its bytes; empty when the folder is empty or
 *  does not exist. */
QMap<QString, QByteArray> FolderBytes(const QString& folder);
