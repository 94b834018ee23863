#include "LinkFileLines.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// Decodes a file's lines one by one. A line is decoded on its own, so a bad byte cannot take the
// next line's first bytes with it.
class LineDecoder
{
public:
    explicit LineDecoder(bool utf8) : m_utf8(utf8) {}

    void decode(QByteArrayView bytes, FileLine& line)
    {
        line.undecodable = false;
        if (m_utf8 || isAscii(bytes)) {
            line.text = QString::fromUtf8(bytes);
            return;
        }
        if (!m_gb18030)
            m_gb18030.emplace("GB18030", QStringDecoder::Flag::Stateless);
        line.text = m_gb18030->decode(bytes);
        // The decoder's error flag stays raised once set, so a line in error gets a fresh one
        // after it.
        if (m_gb18030->hasError()) {
            line.undecodable = true;
            m_gb18030.reset();
        }
    }

private:
    bool m_utf8;
    std::optional<QStringDecoder> m_gb18030; // opened at the first line that needs it
};

} // namespace

void ForEachFileLine(QByteArrayView content, const std::function<void(const FileLine&)>& take)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    LineDecoder decoder(content.isValidUtf8());
    FileLine line;
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    const char* const end = content.end();
    for (const char* start = content.begin(); start != end;) {
        const char* const stop = std::find_if(start, end, isLineEnd);
        ++line.number;
        decoder.decode(QByteArrayView(start, stop), line);
        take(line);
        if (stop == end)
            break;
        start = stop + 1;
        if (*stop == '\r' && start != end && *start == '\n')
            ++start;
    }
}
