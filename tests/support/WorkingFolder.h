#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/** Makes a fresh temporary folder the process's working folder for its lifetime and restores
 *  the previous one after, also when the test fails on the way. Aborts the test binary when no
 *  temporary folder can be made or entered: nothing after it could be trusted. */
class WorkingFolder
{
public:
    WorkingFolder();
    ~WorkingFolder();

    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return m_folder.path(); }
    /** The names of the entries the folder holds, sorted. */
    QStringList entries() const;

private:
    QString m_previous;
    QTemporaryDir m_folder;
};
