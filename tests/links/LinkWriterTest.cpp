/*
 * Checks LinkWriter, which writes links to a QIODevice in a chosen LinkFormat, one write per link,
 * while finish reports whether everything reached the device. Sizes are written by the function
 * given to the constructor, here sizeText. Lines and CSV are compared byte for byte, and JSON
 * field by field. Every format LinkReader takes back must give the same links, and a device that
 * refuses writes must make finish fail.
 */
#include "links/LinkWriter.h"

#include "QStringPrinter.h"
#include "links/LinkReader.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The hex must parse, since the result is dereferenced without a check.
Link link(const char* sha1, qint64 size, const QString& name, const QString& pickCode = {})
{
    return {*Sha1::fromHex(sha1), size, name, pickCode, {}, 0};
}

// The first has a lower-case SHA1 that must be written in upper case, and a name with '#', a comma
// and quotes; the second has size zero and no pick code.
const QList<Link> Links{
    link("0123456789abcdef0123456789abcdef01234567", 1536, QStringLiteral("电影 #1, \"终\".mkv"),
         QStringLiteral("abc123")),
    link("89ABCDEF0123456789ABCDEF0123456789ABCDEF", 0, QStringLiteral("a%20😀\u3000b.txt")),
};

// 1536 becomes "1536B", a size text the reader reads back as bytes.
QString sizeText(qint64 bytes)
{
    return QStringLiteral("%1B").arg(bytes);
}

QByteArray written(const QList<Link>& links, LinkFormat format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    LinkWriter writer(buffer, format, sizeText);
    for (const Link& each : links)
        writer.write(each);
    // finish must succeed on every buffer the tests write.
    EXPECT_TRUE(writer.finish());
    return buffer.data();
}

TEST(LinkWriterTest, WritesLinesJsonAndCsv)
{
    EXPECT_EQ(written(Links, LinkFormat::Lines),
              QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567#1536#电影 #1, \"终\".mkv\n"
                             "89ABCDEF0123456789ABCDEF0123456789ABCDEF#0#a%20😀\u3000b.txt\n")
                  .toUtf8());
    // CSV starts with a byte order mark and a header and ends lines with CR LF; a name holding a
    // comma or a quote is quoted, its quotes doubled, and an empty pick code leaves a trailing
    // comma.
    EXPECT_EQ(written(Links, LinkFormat::Csv),
              QStringLiteral("\uFEFFsha1,size,name,pick_code\r\n"
                             "0123456789ABCDEF0123456789ABCDEF01234567,1536,"
                             "\"电影 #1, \"\"终\"\".mkv\",abc123\r\n"
                             "89ABCDEF0123456789ABCDEF0123456789ABCDEF,0,a%20😀\u3000b.txt,\r\n")
                  .toUtf8());

    const QJsonArray array = QJsonDocument::fromJson(written(Links, LinkFormat::Json)).array();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[0].toObject(),
              (QJsonObject{{"sha1", "0123456789ABCDEF0123456789ABCDEF01234567"},
                           {"size", 1536},
                           {"name", QStringLiteral("电影 #1, \"终\".mkv")},
                           {"pick_code", "abc123"}}));
    // A link without a pick code has no pick_code key at all, not an empty one.
    EXPECT_FALSE(array[1].toObject().contains(QStringLiteral("pick_code")));
    // Even with no links, JSON writes an empty array, while Lines writes nothing.
    EXPECT_EQ(written({}, LinkFormat::Json), "[]\n");
    EXPECT_EQ(written({}, LinkFormat::Lines), "");
}

// Every form the reader takes back gives the same links, pick codes included where the form
// holds them; enough links to be written in several pieces.
TEST(LinkWriterTest, WhatIsWrittenReadsBackTheSame)
{
    QList<Link> links;
    // 3000 rounds of two links give 6000, each size raised by the round so that lines differ,
    // enough for several pieces.
    for (int i = 0; i < 3000; ++i) {
        for (const Link& each : Links) {
            Link copy = each;
            copy.size += i;
            links.append(copy);
        }
    }
    // JSON and CSV are left out; only Lines lacks pick codes among these forms, so its links come
    // back with none.
    for (const LinkFormat format :
         {LinkFormat::Lines, LinkFormat::Plain, LinkFormat::ForumIe, LinkFormat::ForumChrome}) {
        const LinkReading reading = ReadLinkBytes(written(links, format), QStringLiteral("-"));
        EXPECT_TRUE(reading.refused.isEmpty()) << int(format);
        ASSERT_EQ(reading.links.size(), links.size()) << int(format);
        for (qsizetype i = 0; i < links.size(); ++i) {
            ASSERT_EQ(StandardForm(reading.links[i]), StandardForm(links[i])) << int(format);
            ASSERT_EQ(reading.links[i].pickCode,
                      format == LinkFormat::Lines ? QString() : links[i].pickCode)
                << int(format);
        }
    }
    EXPECT_EQ(QJsonDocument::fromJson(written(links, LinkFormat::Json)).array().size(),
              links.size());
}

TEST(LinkWriterTest, AFailedWriteIsReported)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    LinkWriter writer(readOnly, LinkFormat::Lines, sizeText);
    writer.write(Links[0]);
    // Writing to a read-only buffer fails, and finish reports it.
    EXPECT_FALSE(writer.finish());
}

} // namespace
