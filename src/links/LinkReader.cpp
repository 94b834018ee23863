#include "LinkReader.h"

#include "LinkFileLines.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

bool isAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The line without the blanks around it: ASCII blanks and U+3000 in front, ASCII blanks behind
// (a U+3000 behind is dropped from the decoded name: from the right, GBK bytes cannot be told
// apart).
QByteArrayView trimBlanks(QByteArrayView line, QByteArrayView ideographicSpace)
{
    while (!line.isEmpty()) {
        if (isAsciiBlank(line.front()))
            line = line.sliced(1);
        else if (line.startsWith(ideographicSpace))
            line = line.sliced(ideographicSpace.size());
        else
            break;
    }
    while (!line.isEmpty() && isAsciiBlank(line.back()))
        line.chop(1);
    return line;
}

QString withoutTrailingBlanks(QString text)
{
    const auto isBlank = [](QChar c) {
        return c == u'\u3000' || (c.unicode() < 0x80 && isAsciiBlank(char(c.unicode())));
    };
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    text.truncate(end);
    return text;
}

bool isAsciiAlphanumeric(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pick code the export's name line gives the link named `name` that follows it. The line is
// the name (in a folder export, its path), the size text and the pick code, joined by
// `separator` twice. Taken apart from the right, where the pick code and the size text are
// ASCII. Empty when `line` is no such line.
QString pickCodeFrom(QByteArrayView line, QByteArrayView name, QByteArrayView separator)
{
    const qsizetype pickCodeAt = line.lastIndexOf(separator);
    const qsizetype sizeTextAt =
        pickCodeAt > 0 ? line.first(pickCodeAt).lastIndexOf(separator) : -1;
    if (sizeTextAt < 0)
        return {};
    const QByteArrayView pickCode = line.sliced(pickCodeAt + separator.size());
    QByteArrayView path = line.first(sizeTextAt);
    while (!path.isEmpty() && isAsciiBlank(path.back()))
        path.chop(1);
    const bool namesTheLink = path == name || (path.endsWith(name) && path.size() > name.size() &&
                                               path[path.size() - name.size() - 1] == '/');
    return namesTheLink && isAsciiAlphanumeric(pickCode) ? QString::fromLatin1(pickCode)
                                                         : QString();
}

class LinkLineReader
{
public:
    LinkLineReader(bool utf8, const QString& source, LinkSink& sink)
        : m_text(utf8), m_source(source), m_sink(sink),
          m_wideSeparator(m_text.ideographicSpace().toByteArray().repeated(3))
    {
    }

    void read(QByteArrayView line, qint64 number)
    {
        const QByteArrayView text = trimBlanks(line, m_text.ideographicSpace());
        if (text.isEmpty())
            return;
        const qsizetype firstHash = text.indexOf('#');
        // "head#size#name": the name is the rest of the line, "#" and all.
        const QByteArrayView head = text.first(std::max<qsizetype>(firstHash, 0));
        const QByteArrayView rest = text.sliced(firstHash + 1);
        const qsizetype secondHash = rest.indexOf('#');
        const QByteArrayView size = secondHash < 0 ? rest : rest.first(secondHash);
        const QByteArrayView nameBytes =
            secondHash < 0 ? QByteArrayView() : rest.sliced(secondHash + 1);
        const std::optional<Sha1> sha1 = Sha1::fromHex(head);
        // A link is a SHA1 and "#", or a run of letters and digits (none: never resolved) and
        // "#size#": prose with a "#" in it is no link.
        const bool looksLikeLink =
            firstHash >= 0 &&
            (sha1 || (isAsciiAlphanumeric(head) && isDigits(size) && secondHash >= 0));
        if (!looksLikeLink) {
            // Kept, not pointed at: a file is read a piece at a time.
            m_nameLine.resize(0);
            m_nameLine.append(line);
            return;
        }
        bool isNumber = false;
        const qint64 bytes = isDigits(size) ? size.toLongLong(&isNumber) : 0;
        bool undecodable = false;
        const QString name = withoutTrailingBlanks(m_text.decode(nameBytes, undecodable));
        if (head.isEmpty())
            refuse(number, QT_TRANSLATE_NOOP("LinkReader", "没有 SHA1：链接尚未解析"));
        else if (!sha1)
            refuse(number, QT_TRANSLATE_NOOP("LinkReader", "SHA1 不是 40 位十六进制数字"));
        else if (!isNumber)
            refuse(number, QT_TRANSLATE_NOOP("LinkReader", "大小不是字节数"));
        else if (name.isEmpty())
            refuse(number, QT_TRANSLATE_NOOP("LinkReader", "文件名为空"));
        else if (undecodable)
            refuse(number, QT_TRANSLATE_NOOP("LinkReader", "含有既非 UTF-8 也非 GB18030 的字节"));
        else
            m_sink.take({*sha1, bytes, name, pickCodeOf(nameBytes), m_source, number});
        m_nameLine.resize(0);
    }

    /** Takes every line into read(). */
    LineTaker taker()
    {
        return [this](QByteArrayView line, qint64 number) {
            read(line, number);
            return true;
        };
    }

private:
    QString pickCodeOf(QByteArrayView name) const
    {
        const QString pickCode = pickCodeFrom(m_nameLine, name, "    ");
        return pickCode.isEmpty() ? pickCodeFrom(m_nameLine, name, m_wideSeparator) : pickCode;
    }

    void refuse(qint64 number, const char* reason)
    {
        m_sink.refuse({m_source, number, QCoreApplication::translate("LinkReader", reason)});
    }

    LinkFileText m_text;
    const QString& m_source;
    LinkSink& m_sink;
    QByteArray m_wideSeparator; // between the fields of a forum layout's name line
    QByteArray m_nameLine;      // the last line that was neither blank nor a link
};

} // namespace

void ReadLinks(QByteArrayView content, const QString& source, LinkSink& sink)
{
    LinkLineReader reader(content.isValidUtf8(), source, sink);
    ForEachLine(content, reader.taker());
}

LinkReading ReadLinkBytes(QByteArrayView content, const QString& source)
{
    LinkCollector sink;
    ReadLinks(content, source, sink);
    return std::move(sink.reading);
}

bool ReadLinkFile(const QString& path, LinkSink& sink, QString& error)
{
    QFile file(path);
    if (path == QLatin1String("-")) {
        // Standard input can be read once only, so it is read whole.
        const bool opened = file.open(stdin, QIODevice::ReadOnly);
        const QByteArray content = opened ? file.readAll() : QByteArray();
        if (!opened || file.error() != QFileDevice::NoError) {
            error = file.errorString();
            return false;
        }
        ReadLinks(content, path, sink);
        return true;
    }
    // A file is read twice a piece at a time: whether it is all UTF-8, then its links.
    bool utf8 = true;
    const auto checkUtf8 = [&utf8](QByteArrayView line, qint64) {
        utf8 = line.isValidUtf8();
        return utf8;
    };
    bool read = file.open(QIODevice::ReadOnly) && ForEachLine(file, checkUtf8) && file.seek(0);
    if (read) {
        LinkLineReader reader(utf8, path, sink);
        read = ForEachLine(file, reader.taker());
    }
    if (!read)
        error = file.errorString();
    return read;
}
