#pragma once

#include "Sha1.h"

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <cstddef>

/** One link read from a link file: the file it names and where it was read. */
struct Link
{
    Sha1 sha1;
    qint64 size = 0; // bytes
    QString name;
    QString pickCode; // empty when the file did not give it
    QString source;   // the file it was read from as given, "-" for standard input
    qint64 line = 0;  // its line in that file, counted from 1
};

/** The link's standard form, "SHA1#size#name", the SHA1 in upper case. */
QString StandardForm(const Link& link);

/** What makes two links name the same file: SHA1 and size (a shared file is often renamed). */
struct LinkKey
{
    qint64 size = 0; // first: keys that differ mostly differ in size, the cheaper comparison
    Sha1 sha1;

    friend bool operator==(const LinkKey&, const LinkKey&) = default;
    friend std::size_t qHash(const LinkKey& key, std::size_t seed = 0) noexcept
    {
        return qHashMulti(seed, key.size, key.sha1);
    }
};

LinkKey KeyOf(const Link& link);
