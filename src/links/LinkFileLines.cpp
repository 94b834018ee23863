#include "LinkFileLines.h"

#include <algorithm>
#include <cstring>

namespace {

const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// The size of the pieces a device is read in.
constexpr qsizetype PieceSize = 1 << 20;

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// Hands the lines at the front of `bytes` to `take` and returns the bytes they took. Unless the
// input ends with `bytes`, the last line is left for later, also one ending in CR, whose LF may
// come next; `stopped` tells that `take` wanted no more.
qsizetype takeLines(QByteArrayView bytes, bool atEnd, qint64& number, const LineTaker& take,
                    bool& stopped)
{
    const char* const end = bytes.end();
    const char* start = bytes.begin();
    while (start != end) {
        const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', end - start));
        const char* const searchEnd = lineFeed ? lineFeed : end;
        const auto* carriageReturn =
            static_cast<const char*>(std::memchr(start, '\r', searchEnd - start));
        const char* const stop = carriageReturn ? carriageReturn : searchEnd;
        if (!atEnd && (stop == end || (*stop == '\r' && stop + 1 == end)))
            break;
        if (!take(QByteArrayView(start, stop), ++number)) {
            stopped = true;
            return stop - bytes.begin();
        }
        if (stop == end)
            return bytes.size();
        start = stop + 1;
        if (*stop == '\r' && start != end && *start == '\n')
            ++start;
    }
    return start - bytes.begin();
}

} // namespace

void ForEachLine(QByteArrayView content, const LineTaker& take)
{
    if (content.startsWith(ByteOrderMark))
        content = content.sliced(ByteOrderMark.size());
    qint64 number = 0;
    bool stopped = false;
    takeLines(content, true, number, take, stopped);
}

bool ForEachLine(QIODevice& device, const LineTaker& take)
{
    QByteArray buffer;
    qint64 number = 0;
    bool stopped = false;
    std::optional<qsizetype> start; // where the lines begin: after a byte-order mark, once known
    for (bool atEnd = false; !atEnd && !stopped;) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + PieceSize);
        const qint64 got = device.read(buffer.data() + kept, PieceSize);
        if (got < 0)
            return false;
        buffer.resize(kept + got);
        atEnd = got == 0;
        if (!start && (buffer.size() >= ByteOrderMark.size() || atEnd))
            start = buffer.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
        if (!start)
            continue;
        const qsizetype taken =
            takeLines(QByteArrayView(buffer).sliced(*start), atEnd, number, take, stopped);
        buffer.remove(0, *start + taken);
        start = 0;
    }
    return true;
}

QByteArrayView LinkFileText::ideographicSpace() const
{
    return m_utf8 ? QByteArrayView("\xE3\x80\x80") : QByteArrayView("\xA1\xA1");
}

QString LinkFileText::decode(QByteArrayView bytes, bool& undecodable)
{
    undecodable = false;
    if (m_utf8)
        return QString::fromUtf8(bytes);
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (!m_gb18030)
        m_gb18030.emplace("GB18030", QStringDecoder::Flag::Stateless);
    QString text = m_gb18030->decode(bytes);
    // The decoder's error flag stays raised once set: after an error a fresh one takes over.
    if (m_gb18030->hasError()) {
        undecodable = true;
        m_gb18030.reset();
    }
    return text;
}
