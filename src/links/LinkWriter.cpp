/*
 * Writes links in one of six formats. The constructor puts the list's opening into m_pending: a
 * layout's header block, "[" for JSON, or a byte-order mark and header row for CSV. write() then
 * appends each link's text, and finish() adds the closing text and flushes what is left. flush()
 * encodes m_pending once it reaches PieceSize code units, GBK for the three layouts and UTF-8
 * otherwise, and writes it to the device. text() runs the same path with m_text set, so the text
 * is kept instead of being encoded.
 */
#include "LinkWriter.h"

#include "text/GbkText.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringBuilder>
#include <array>
#include <utility>

namespace {

struct FormatName
{
    LinkFormat format;
    QStringView name;
};

// The order of these entries is the order LinkFormatNames returns, and it matches the order of
// LinkFormat.
constexpr std::array<FormatName, 6> FormatNames{{
    {LinkFormat::Lines, u"lines"},
    {LinkFormat::Plain, u"plain"},
    {LinkFormat::ForumIe, u"forum-ie"},
    {LinkFormat::ForumChrome, u"forum-chrome"},
    {LinkFormat::Json, u"json"},
    {LinkFormat::Csv, u"csv"},
}};

// Text is encoded and written in pieces of about this many UTF-16 code units.
constexpr qsizetype PieceSize = 1 << 16;

// Only the three layout formats get a layout; for Lines, Json and Csv it is empty, and write()
// builds their rows itself.
std::optional<ExtractionFile> layoutOf(LinkFormat format)
{
    // ExtractionFileSet gives the plain, forum IE and forum Chrome layouts in that order; the
    // file names it makes are not used here.
    const std::array<ExtractionFile, 3> layouts = ExtractionFileSet(QString());
    switch (format) {
    case LinkFormat::Plain:
        return layouts[0];
    case LinkFormat::ForumIe:
        return layouts[1];
    case LinkFormat::ForumChrome:
        return layouts[2];
    default:
        return std::nullopt;
    }
}

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a quote
// or a line break.
QString csvField(const QString& text)
{
    // For example, `a"b` becomes `"a""b"`, while `ab` is returned unchanged.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString jsonObject(const Link& link)
{
    QJsonObject object{
        {QStringLiteral("sha1"), link.sha1.toHex()},
        {QStringLiteral("size"), link.size},
        {QStringLiteral("name"), link.name},
    };
    // pick_code is left out of the object when the link has none.
    if (!link.pickCode.isEmpty())
        object.insert(QStringLiteral("pick_code"), link.pickCode);
    // Compact output puts each object on one line, after the two-space indent that write() adds.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

std::optional<LinkFormat> LinkFormatNamed(QStringView name)
{
    for (const FormatName& entry : FormatNames) {
        if (entry.name == name)
            return entry.format;
    }
    return std::nullopt;
}

QStringList LinkFormatNames()
{
    QStringList names;
    for (const FormatName& entry : FormatNames)
        names.append(entry.name.toString());
    return names;
}

LinkWriter::LinkWriter(QIODevice& device, LinkFormat format, SizeTextOf sizeText)
    : m_device(device), m_format(format), m_sizeText(std::move(sizeText)),
      m_layout(layoutOf(format))
{
    // Lines has no opening text, so m_pending starts empty for it.
    if (m_layout)
        m_pending = ExtractionHeader(*m_layout);
    else if (format == LinkFormat::Json)
        m_pending = QStringLiteral("[");
    else if (format == LinkFormat::Csv)
        m_pending = QStringLiteral("\uFEFFsha1,size,name,pick_code\r\n");
}

void LinkWriter::write(const Link& link)
{
    if (m_layout) {
        m_pending += ExtractionRowBlock(
            *m_layout, {link.name, m_sizeText(link.size), link.pickCode, StandardForm(link)});
    } else if (m_format == LinkFormat::Json) {
        // m_empty decides whether a comma goes first: the first object becomes "\n  {…}" and each
        // later one ",\n  {…}".
        m_pending +=
            (m_empty ? QStringLiteral("\n  ") : QStringLiteral(",\n  ")) + jsonObject(link);
    } else if (m_format == LinkFormat::Csv) {
        m_pending += link.sha1.toHex() + u',' + QString::number(link.size) + u',' +
                     csvField(link.name) + u',' + csvField(link.pickCode) + QStringLiteral("\r\n");
    } else {
        m_pending += StandardForm(link) % u'\n';
    }
    m_empty = false;
    // The check comes after a whole row has been appended, so a piece never ends inside a row.
    if (m_pending.size() >= PieceSize)
        flush();
}

bool LinkWriter::finish()
{
    if (m_layout)
        m_pending += ExtractionSectionEnd();
    else if (m_format == LinkFormat::Json)
        m_pending += m_empty ? QStringLiteral("]\n") : QStringLiteral("\n]\n");
    flush();
    return !m_failed;
}

QString LinkWriter::text(const QList<Link>& links, LinkFormat format, SizeTextOf sizeText)
{
    // The buffer is never written to, because m_text is set before write() or finish() can call
    // flush().
    QBuffer unused;
    LinkWriter writer(unused, format, std::move(sizeText));
    QString text;
    writer.m_text = &text;
    for (const Link& link : links)
        writer.write(link);
    writer.finish();
    // The CSV byte-order mark is dropped, since the result is text to paste.
    if (text.startsWith(u'\uFEFF'))
        text.remove(0, 1);
    return text;
}

// Pieces end between rows, so no character is split between two of them.
void LinkWriter::flush()
{
    if (m_text) {
        *m_text += std::exchange(m_pending, QString());
        return;
    }
    const QByteArray bytes = m_layout ? EncodeGbkText(m_pending) : m_pending.toUtf8();
    m_pending.resize(0);
    // After the first short write, later pieces are still encoded but not written, and finish()
    // returns false.
    if (!m_failed && m_device.write(bytes) != bytes.size())
        m_failed = true;
}
