#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QtGlobal>
#include <functional>
#include <optional>

/** Takes one line of a file (without its line end) and its number from 1; false stops the
 *  reading. */
using LineTaker = std::function<bool(QByteArrayView line, qint64 number)>;

/** Calls `take` with each line of `content`, blank ones included, after a leading UTF-8
 *  byte-order mark. A line ends at CR LF, LF or a lone CR; the last one needs no end. */
void ForEachLine(QByteArrayView content, const LineTaker& take);

/** The same for what `device` gives from where it stands to its end, read a piece at a time, so
 *  only the longest line need fit in memory; false when reading failed. */
bool ForEachLine(QIODevice& device, const LineTaker& take);

/** The text of a link file's lines: UTF-8 when all of the file is, else GB18030, which holds GBK.
 *  In both, a byte below 0x80 at a character's start is that ASCII character, and "#", "/",
 *  blanks and line ends never occur inside another one; so a line is taken apart on its bytes
 *  from the left, and only what must be text is decoded. */
class LinkFileText
{
public:
    explicit LinkFileText(bool utf8) : m_utf8(utf8) {}

    /** U+3000, the ideographic space, in the file's encoding. */
    QByteArrayView ideographicSpace() const;

    /** `bytes`, whole characters of the file, as text; `undecodable` when they held bytes the
     *  encoding has no character for (each becomes U+FFFD). */
    QString decode(QByteArrayView bytes, bool& undecodable);

private:
    bool m_utf8;
    std::optional<QStringDecoder> m_gb18030; // made when first needed
};
