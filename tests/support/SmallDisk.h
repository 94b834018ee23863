#pragma once

#include <QString>
#include <QTemporaryDir>

/** A small tmpfs mounted on a fresh temporary folder for its lifetime, for what a full or
 *  read-only disk does to the files written on it. Mounting needs root (CAP_SYS_ADMIN); where
 *  it is refused, problem() says so and the test skips. */
class SmallDisk
{
public:
    explicit SmallDisk(int kibibytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /** Empty when the disk is mounted; else why it is not. */
    const QString& problem() const { return m_problem; }
    QString path() const { return m_folder.path(); }

    /** Fills the disk with the file ".filler" until no byte more fits, then gives back
     *  `leftBytes` of it. */
    void fill(qint64 leftBytes = 0);
    /** Removes what fill() wrote. */
    void unfill();
    /** Mounts the disk again read-only; false when that is refused. */
    bool makeReadOnly();

private:
    QString fillerPath() const;

    QTemporaryDir m_folder;
    QString m_problem;
    QString m_options;
};
