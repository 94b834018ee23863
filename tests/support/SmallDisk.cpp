/*
 * Mounts a size-limited tmpfs on a temporary folder and records why when it cannot. On request it
 * fills the disk with a filler file or mounts it again read-only, and it detaches the mount on
 * destruction.
 */
#include "SmallDisk.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

SmallDisk::SmallDisk(int kibibytes) : m_options(QStringLiteral("size=%1k").arg(kibibytes))
{
    if (!m_folder.isValid()) {
        m_problem = QStringLiteral("no temporary folder");
        return;
    }
    // The size option is kept so that the read-only remount can pass it again.
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0,
                m_options.toLatin1().constData()) != 0)
        m_problem = QStringLiteral("cannot mount a tmpfs on %1 (%2); mounting needs root")
                        .arg(path(), QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk()
{
    // Only a successful mount is undone; MNT_DETACH lets the mount go even while files on it are
    // still open.
    if (m_problem.isEmpty())
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

QString SmallDisk::fillerPath() const
{
    return path() + QStringLiteral("/.filler");
}

void SmallDisk::fill(qint64 leftBytes)
{
    QFile filler(fillerPath());
    if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // The last block may have gone in part; a byte at a time finds the very end.
    while (filler.write("f", 1) == 1) {
    }
    // Shrinking the filler gives back leftBytes; max keeps the size from going negative when
    // leftBytes is larger than the filler.
    filler.resize(std::max<qint64>(0, filler.size() - leftBytes));
}

void SmallDisk::unfill()
{
    QFile::remove(fillerPath());
}

bool SmallDisk::makeReadOnly()
{
    return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   m_options.toLatin1().constData()) == 0;
}
