#include "LinkReader.h"

#include "LinkFileLines.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\u3000';
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiAlphanumeric(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiLetterOrDigit);
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The pick code that the export's name line gives the link named `name` just after it: the line
// is the name (in a folder export, its path), the size text and the pick code, joined by four
// spaces (plain layout) or three U+3000 (forum layouts). Empty when `line` is no such line.
QString pickCodeFrom(QStringView line, QStringView name)
{
    for (const QStringView separator : {QStringView(u"    "), QStringView(u"\u3000\u3000\u3000")}) {
        const qsizetype beforePickCode = line.lastIndexOf(separator);
        if (beforePickCode < 0)
            continue;
        const QStringView pickCode = line.sliced(beforePickCode + separator.size());
        const qsizetype beforeSize = line.first(beforePickCode).lastIndexOf(separator);
        if (beforeSize >= 0 && isAsciiAlphanumeric(pickCode) &&
            trimBlanks(line.first(beforeSize)).endsWith(name))
            return pickCode.toString();
    }
    return {};
}

class LinkLineReader
{
public:
    LinkLineReader(const QString& source, LinkSink& sink) : m_source(source), m_sink(sink) {}

    void read(const FileLine& line)
    {
        const QStringView text = trimBlanks(line.text);
        if (text.isEmpty())
            return;
        const qsizetype firstHash = text.indexOf(u'#');
        if (firstHash < 0) {
            m_nameLine = line.text;
            return;
        }
        // "head#size#name": the name is the rest of the line, "#" and all.
        const QStringView head = text.first(firstHash);
        const QStringView rest = text.sliced(firstHash + 1);
        const qsizetype secondHash = rest.indexOf(u'#');
        const QStringView size = secondHash < 0 ? rest : rest.first(secondHash);
        const QStringView name = secondHash < 0 ? QStringView() : rest.sliced(secondHash + 1);
        const std::optional<Sha1> sha1 = Sha1::fromHex(head);
        // A link is a SHA1 and "#", or a run of letters and digits (none: never resolved) and
        // "#size#": prose with a "#" in it is no link.
        const bool looksLikeLink =
            sha1 || (isAsciiAlphanumeric(head) && isDigits(size) && secondHash >= 0);
        if (!looksLikeLink) {
            m_nameLine = line.text;
            return;
        }
        const QString nameLine = std::exchange(m_nameLine, QString());
        bool isNumber = false;
        const qint64 bytes = isDigits(size) ? size.toLongLong(&isNumber) : 0;
        if (line.undecodable)
            return refuse(line,
                          QT_TRANSLATE_NOOP("LinkReader", "含有既非 UTF-8 也非 GB18030 的字节"));
        if (head.isEmpty())
            return refuse(line, QT_TRANSLATE_NOOP("LinkReader", "没有 SHA1：链接尚未解析"));
        if (!sha1)
            return refuse(line, QT_TRANSLATE_NOOP("LinkReader", "SHA1 不是 40 位十六进制数字"));
        if (!isNumber)
            return refuse(line, QT_TRANSLATE_NOOP("LinkReader", "大小不是字节数"));
        if (name.isEmpty())
            return refuse(line, QT_TRANSLATE_NOOP("LinkReader", "文件名为空"));
        m_sink.take(
            {*sha1, bytes, name.toString(), pickCodeFrom(nameLine, name), m_source, line.number});
    }

private:
    void refuse(const FileLine& line, const char* reason)
    {
        m_sink.refuse({m_source, line.number, QCoreApplication::translate("LinkReader", reason)});
    }

    const QString& m_source;
    LinkSink& m_sink;
    QString m_nameLine; // the last line that was neither blank nor a link
};

class CollectingSink final : public LinkSink
{
public:
    void take(Link link) override { reading.links.append(std::move(link)); }
    void refuse(RefusedLine line) override { reading.refused.append(std::move(line)); }

    LinkReading reading;
};

} // namespace

void ReadLinks(QByteArrayView content, const QString& source, LinkSink& sink)
{
    LinkLineReader reader(source, sink);
    ForEachFileLine(content, [&reader](const FileLine& line) { reader.read(line); });
}

LinkReading ReadLinkBytes(QByteArrayView content, const QString& source)
{
    CollectingSink sink;
    ReadLinks(content, source, sink);
    return std::move(sink.reading);
}

bool ReadLinkFile(const QString& path, LinkSink& sink, QString& error)
{
    QFile file(path);
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : file.open(QIODevice::ReadOnly);
    const QByteArray content = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    ReadLinks(content, path, sink);
    return true;
}
