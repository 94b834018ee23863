#pragma once

#include "Link.h"
#include "LinkLayouts.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

/** The forms a list of links is written in. Plain, ForumIe and ForumChrome are the export's
 *  three layouts: one section, byte for byte as the export writes it (GBK, with GB18030 for what
 *  GBK lacks). */
enum class LinkFormat
{
    Lines, // "SHA1#size#name" and LF each, UTF-8
    Plain,
    ForumIe,
    ForumChrome,
    Json, // an array of objects: sha1, size, name, and pick_code when known; UTF-8
    Csv,  // UTF-8 with a byte-order mark, header sha1,size,name,pick_code, RFC 4180
};

/** The format `name` names: lines, plain, forum-ie, forum-chrome, json or csv. */
std::optional<LinkFormat> LinkFormatNamed(QStringView name);
/** The names LinkFormatNamed knows, in the order of LinkFormat. */
QStringList LinkFormatNames();

/** How the list shows a size in bytes ("1.50K"); the layouts write it on each name line. */
using SizeTextOf = std::function<QString(qint64 bytes)>;

/** Writes links to a device as they come, buffered, in one format; the list begins when the
 *  writer is made and ends with finish(). A layout's name line has an empty pick code where the
 *  link has none. Does not own the device. */
class LinkWriter
{
public:
    LinkWriter(QIODevice& device, LinkFormat format, SizeTextOf sizeText);

    void write(const Link& link);
    /** Ends the list and writes what is buffered; false when a write to the device failed. */
    bool finish();

    /** `links` as a list in `format`, as text to paste rather than bytes: what the writer
     *  writes before it is encoded, without a byte-order mark. */
    static QString text(const QList<Link>& links, LinkFormat format, SizeTextOf sizeText);

private:
    void flush();

    QIODevice& m_device;
    LinkFormat m_format;
    SizeTextOf m_sizeText;
    std::optional<ExtractionFile> m_layout; // for the export's layouts
    QString m_pending;                      // written text not yet encoded
    bool m_empty = true;                    // no link written yet
    bool m_failed = false;
    QString* m_text = nullptr; // when set, flush() keeps the text here instead of writing it
};
