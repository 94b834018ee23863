/*
 * Makes a fresh temporary folder the current directory for the object's lifetime and restores the
 * earlier one on destruction; entries lists the folder's contents by name.
 */
#include "WorkingFolder.h"

#include <QDir>

WorkingFolder::WorkingFolder() : m_previous(QDir::currentPath())
{
    if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
        qFatal("cannot make a temporary working folder: %s", qPrintable(m_folder.errorString()));
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(m_previous);
}

QStringList WorkingFolder::entries() const
{
    return QDir(m_folder.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}
