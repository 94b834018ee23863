#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>

/** One line of a link file, decoded. */
struct FileLine
{
    QString text;             // without its line end
    qint64 number = 0;        // counted from 1
    bool undecodable = false; // it held bytes its encoding has no character for (each is U+FFFD)
};

/** Calls `take` with each line of a link file's `content`, blank ones included, in order. The
 *  content is UTF-8 when it all is (a leading byte-order mark dropped), else GB18030, which
 *  holds GBK. A line ends at CR LF, LF or a lone CR; the last one needs no end. Linear time; only
 *  one line is decoded at a time. */
void ForEachFileLine(QByteArrayView content, const std::function<void(const FileLine&)>& take);
