#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

/** A SHA1 digest: read from 40 hexadecimal digits of either case, written as 40 upper-case ones.
 *  Held as its 20 bytes, so a set of many stays small. */
class Sha1
{
public:
    /** The digest `hex` spells; nothing unless it is exactly 40 hexadecimal digits. */
    static std::optional<Sha1> fromHex(QByteArrayView hex);

    /** The 40 upper-case hexadecimal digits. */
    QString toHex() const;

    friend bool operator==(const Sha1&, const Sha1&) = default;
    friend std::size_t qHash(const Sha1& sha1, std::size_t seed = 0) noexcept
    {
        return qHashBits(sha1.m_bytes.data(), sha1.m_bytes.size(), seed);
    }

private:
    std::array<quint8, 20> m_bytes{};
};
