/*
 * Converts a Sha1 between its 20 bytes and 40 hexadecimal digits. fromHex checks the length before
 * any digit, and a negative HexDigitValue means the character is not a digit.
 */
#include "Sha1.h"

#include "text/HexDigits.h"

std::optional<Sha1> Sha1::fromHex(QByteArrayView hex)
{
    Sha1 sha1;
    if (hex.size() != qsizetype(sha1.m_bytes.size() * 2))
        return std::nullopt;
    for (std::size_t i = 0; i < sha1.m_bytes.size(); ++i) {
        const int high = HexDigitValue(uchar(hex[qsizetype(2 * i)]));
        const int low = HexDigitValue(uchar(hex[qsizetype(2 * i + 1)]));
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, "a5" gives high 10 and low 5, so the byte is 0xA5; toHex writes it back as
        // "A5".
        sha1.m_bytes[i] = quint8(high << 4 | low);
    }
    return sha1;
}

QString Sha1::toHex() const
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString hex(qsizetype(m_bytes.size() * 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        hex[qsizetype(2 * i)] = QChar(digits[m_bytes[i] >> 4]);
        hex[qsizetype(2 * i + 1)] = QChar(digits[m_bytes[i] & 0x0F]);
    }
    return hex;
}
