#pragma once

#include "Link.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// Link files read back: the three layouts the export writes (any number of sections), bare
// "SHA1#size#name" lines, and such lines amid other text, in UTF-8 or GB18030/GBK.

/** A line that looks like a link but is not one. */
struct RefusedLine
{
    QString source; // the file as given, "-" for standard input
    qint64 line = 0;
    QString reason; // translated, e.g. "the size is not a number"
};

/** Where a file's links go as they are read: each link and each refused line, in file order. */
class LinkSink
{
public:
    virtual ~LinkSink() = default;
    virtual void take(Link link) = 0;
    virtual void refuse(RefusedLine line) = 0;
};

/** Reads the links in `content`, the whole of the file `source`, into `sink`. A link line is
 *  "SHA1#size#name" after leading and trailing blanks (ASCII and U+3000) are dropped: 40
 *  hexadecimal digits, a decimal size, and the rest of the line as the name, "#" and "%"
 *  included. The export's name line ("name  size text  pick code") just before it, blank lines
 *  apart, gives its pick code. Other lines are passed over; a line that looks like a link but is
 *  not one is refused with its reason, and every other line is still read. Linear time. */
void ReadLinks(QByteArrayView content, const QString& source, LinkSink& sink);

/** What a whole file held. */
struct LinkReading
{
    QList<Link> links;
    QList<RefusedLine> refused;
};

/** A sink that keeps every link and refused line it is given, in order. */
class LinkCollector final : public LinkSink
{
public:
    void take(Link link) override { reading.links.append(std::move(link)); }
    void refuse(RefusedLine line) override { reading.refused.append(std::move(line)); }

    LinkReading reading;
};

/** ReadLinks into lists. */
LinkReading ReadLinkBytes(QByteArrayView content, const QString& source);

/** Reads the links of the file `path` into `sink`, a piece at a time (standard input, "-",
 *  whole). False, with the reason in `error`, when it cannot be opened or read; the links read
 *  before a failed read have gone to `sink`. */
bool ReadLinkFile(const QString& path, LinkSink& sink, QString& error);
