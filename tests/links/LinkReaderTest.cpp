/*
 * Checks that LinkReader turns a text file's bytes into links (SHA1, size, name and an optional
 * pick code) and refused lines with their reasons. ReadLinkBytes returns both lists, while
 * ReadLinks and ReadLinkFile hand each to a LinkSink in file order; ReadLinkFile reads in pieces
 * and must give exactly what the whole bytes give. Every result is compared as text,
 * "line|standard form|pick code" or "line|reason", so a failure shows the whole line. Cases cover
 * bare lines, the plain and forum layouts whose name line gives a pick code, UTF-8 and GB18030
 * text with byte order marks and every kind of line end.
 */
#include "links/LinkReader.h"

#include "CaseName.h"
#include "QStringPrinter.h"
#include "WorkingFolder.h"
#include "text/GbkText.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Forty upper-case hex digits; the reader writes a SHA1 in upper case even when it was read in
// lower case.
const QString Sha1Text = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");

// The refusals' reasons, in the language the tests run in.
const QString Undecodable = QStringLiteral("含有既非 UTF-8 也非 GB18030 的字节");
// Each reason is compared whole, so its wording is part of what these tests hold.
const QString Unresolved = QStringLiteral("没有 SHA1：链接尚未解析");
const QString NotSha1 = QStringLiteral("SHA1 不是 40 位十六进制数字");
const QString NotASize = QStringLiteral("大小不是字节数");
const QString NoName = QStringLiteral("文件名为空");

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QByteArray gbk(const QString& text)
{
    return EncodeGbkText(text);
}

// A link as "line|standard form|pick code", a refused line as "line|reason".
QString described(const Link& link)
{
    // An empty pick code leaves the text ending in "|".
    return QStringLiteral("%1|%2|%3").arg(link.line).arg(StandardForm(link), link.pickCode);
}

QString described(const RefusedLine& line)
{
    return QStringLiteral("%1|%2").arg(line.line).arg(line.reason);
}

struct ReadCase
{
    const char* name;
    QByteArray content;
    QStringList links;   // "line|standard form|pick code"
    QStringList refused; // "line|reason"
};

class LinkReaderTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LinkReaderTest, ReadsEveryLinkAndRefusesWhatOnlyLooksLikeOne)
{
    // Every link and every refusal must carry the source name given here.
    const LinkReading reading = ReadLinkBytes(GetParam().content, QStringLiteral("in.txt"));
    QStringList links;
    for (const Link& link : reading.links) {
        EXPECT_EQ(link.source, "in.txt");
        links.append(described(link));
    }
    QStringList refused;
    for (const RefusedLine& line : reading.refused) {
        EXPECT_EQ(line.source, "in.txt");
        refused.append(described(line));
    }
    EXPECT_EQ(links, GetParam().links);
    EXPECT_EQ(refused, GetParam().refused);
}

const QString Header = QStringLiteral("======== 以下为Zorbel标准提取式，使用方法见"
                                      "http://www.zorbel.example/help/extraction-format.html "
                                      "========");

INSTANTIATE_TEST_SUITE_P(
    Layouts, LinkReaderTest,
    ::testing::Values(
        ReadCase{"BareLinesLowerCaseWrittenUpper",
                 utf8(Sha1Text.toLower() + "#12#a.txt\n" + Sha1Text + "#0#b c.txt\n"),
                 {"1|" + Sha1Text + "#12#a.txt|", "2|" + Sha1Text + "#0#b c.txt|"},
                 {}},
        ReadCase{"PlainLayoutInGbk",
                 gbk(Header + "\r\n电影.mkv    1.50K    abc123\r\n" + Sha1Text +
                     "#1536#电影.mkv\r\n\r\n\r\n"),
                 {"3|" + Sha1Text + "#1536#电影.mkv|abc123"},
                 {}},
        ReadCase{"ForumIeLayoutInGbk",
                 gbk(Header + "\r\n名字.txt\u3000\u3000\u30001B\u3000\u3000\u3000pc1\r\n" +
                     Sha1Text + "#1#名字.txt\r\n \r\n\r\n"),
                 {"3|" + Sha1Text + "#1#名字.txt|pc1"},
                 {}},
        ReadCase{"ForumChromeLayoutWithEmojiInGb18030",
                 gbk(Header + "\r\n\r\n名😀.txt\u3000\u3000\u300012B\u3000\u3000\u3000pc2\r\n\r\n" +
                     Sha1Text + "#12#名😀.txt\r\n\r\n\r\n\r\n"),
                 {"5|" + Sha1Text + "#12#名😀.txt|pc2"},
                 {}},
        ReadCase{"TwoSectionsCountLinesOn",
                 gbk(Header + "\r\na    1B    p1\r\n" + Sha1Text + "#1#a\r\n\r\n\r\n" + Header +
                     "\r\nb    2B    p2\r\n" + Sha1Text + "#2#b\r\n\r\n\r\n"),
                 {"3|" + Sha1Text + "#1#a|p1", "8|" + Sha1Text + "#2#b|p2"},
                 {}},
        ReadCase{"FolderExportNamesThePath",
                 utf8("电影/a.txt    1B    pc\r\n" + Sha1Text + "#1#a.txt\r\n"),
                 {"2|" + Sha1Text + "#1#a.txt|pc"},
                 {}},
        ReadCase{"NameLineOfAnotherFileGivesNoPickCode",
                 utf8("b.txt    1B    pc\n" + Sha1Text + "#1#a.txt\n"),
                 {"2|" + Sha1Text + "#1#a.txt|"},
                 {}},
        ReadCase{"EmptyPickCodeAndEmptySizeText",
                 utf8("a.txt            \n" + Sha1Text + "#1#a.txt\n"),
                 {"2|" + Sha1Text + "#1#a.txt|"},
                 {}},
        ReadCase{"ForumLayoutSavedAsUtf8",
                 utf8("a.txt\u3000\u3000\u30001B\u3000\u3000\u3000pc\n" + Sha1Text + "#1#a.txt"),
                 {"2|" + Sha1Text + "#1#a.txt|pc"},
                 {}}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Text, LinkReaderTest,
    ::testing::Values(
        ReadCase{
            "ByteOrderMarkCrLfAndLoneCr",
            "\xEF\xBB\xBF" +
                utf8(Sha1Text + "#1#电影\r\n" + Sha1Text + "#2#b\rx\r\n\n" + Sha1Text + "#3#c"),
            {"1|" + Sha1Text + "#1#电影|", "2|" + Sha1Text + "#2#b|", "5|" + Sha1Text + "#3#c|"},
            {}},
        ReadCase{"ByteOrderMarkBeforeGbk",
                 "\xEF\xBB\xBF" + gbk(Sha1Text + "#1#甲"),
                 {"1|" + Sha1Text + "#1#甲|"},
                 {}},
        ReadCase{"NamesKeepHashPercentEmojiAndInnerIdeographicSpace",
                 utf8(Sha1Text + "#5#a#b%20c😀\u3000d.txt"),
                 {"1|" + Sha1Text + "#5#a#b%20c😀\u3000d.txt|"},
                 {}},
        ReadCase{"BlanksAroundALineAreDropped",
                 utf8("\u3000 \t" + Sha1Text + "#5#x y\u3000 \n"),
                 {"1|" + Sha1Text + "#5#x y|"},
                 {}},
        ReadCase{"ProseWithHashesIsPassedOver",
                 utf8("C# is #1\nIssue #12#3 closed\n#hashtag\n## 标题\n\n"),
                 {},
                 {}},
        ReadCase{"EmptyAndByteOrderMarkAlone", "\xEF\xBB\xBF", {}, {}},
        ReadCase{"RefusedLinesAndTheRestRead",
                 utf8("#12#a.txt\n0123#12#a\n" + Sha1Text + "#12x#a\n" + Sha1Text +
                      "#99999999999999999999#a\n" + Sha1Text + "#12#\n" + Sha1Text + "#12\n" +
                      Sha1Text + "#12#  \u3000\nG" + Sha1Text.mid(1) + "#1#a\n" + Sha1Text +
                      "#-1#a\n" + Sha1Text + "#7#ok\n"),
                 {"10|" + Sha1Text + "#7#ok|"},
                 {"1|" + Unresolved, "2|" + NotSha1, "3|" + NotASize, "4|" + NotASize,
                  "5|" + NoName, "6|" + NoName, "7|" + NoName, "8|" + NotSha1, "9|" + NotASize}},
        // 0xFF is no GB18030 byte: its line alone is lost, and only a link line is named.
        ReadCase{
            "GbkWithOneBadByte",
            gbk(Sha1Text + "#1#甲\n") + utf8(Sha1Text) + "#2#\xD2\xD2\xFF\n" +
                gbk(Sha1Text + "#3#丙\n说明\n") + "\xFF\n" + gbk(Sha1Text + "#4#丁"),
            {"1|" + Sha1Text + "#1#甲|", "3|" + Sha1Text + "#3#丙|", "6|" + Sha1Text + "#4#丁|"},
            {"2|" + Undecodable}},
        ReadCase{"LeadByteCutByTheLineEnd",
                 gbk(Sha1Text + "#1#甲") + "\xD2\n" + gbk(Sha1Text + "#2#乙"),
                 {"2|" + Sha1Text + "#2#乙|"},
                 {"1|" + Undecodable}}),
    CaseName());

// Collects what a file gave, described, in file order.
struct TextSink final : LinkSink
{
    // Links and refusals go into one list, so their order against each other is checked as well.
    void take(Link link) override { lines.append(described(link)); }
    void refuse(RefusedLine line) override { lines.append(described(line)); }
    QStringList lines;
};

// Gives the whole content in one call, as the reference that file reading must match.
QStringList fromBytes(const QByteArray& content)
{
    TextSink sink;
    ReadLinks(content, QStringLiteral("links.txt"), sink);
    return sink.lines;
}

// Writes the content to links.txt, then reads it through ReadLinkFile, which must succeed.
QStringList fromFile(const QByteArray& content)
{
    QFile file(QStringLiteral("links.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    TextSink sink;
    QString error;
    EXPECT_TRUE(ReadLinkFile(QStringLiteral("links.txt"), sink, error)) << error.toStdString();
    return sink.lines;
}

TEST(LinkFileTest, ReadsAFileAndNamesOneThatCannotBeRead)
{
    const WorkingFolder folder;
    EXPECT_EQ(fromFile(gbk(Sha1Text + "#1#甲\r\n")), QStringList{"1|" + Sha1Text + "#1#甲|"});
    TextSink sink;
    QString error;
    // A missing file and a folder both fail, with an error text, and give the sink nothing.
    for (const char* unreadable : {"missing.txt", "."}) {
        EXPECT_FALSE(ReadLinkFile(QString::fromUtf8(unreadable), sink, error)) << unreadable;
        EXPECT_FALSE(error.isEmpty()) << unreadable;
    }
    EXPECT_TRUE(sink.lines.isEmpty());
}

// A file is read a piece at a time (a mebibyte): lines and line ends across the pieces' seams,
// and a byte that is not UTF-8 long after the first piece, give what the whole content gives.
TEST(LinkFileTest, AFileReadInPiecesGivesWhatItsWholeContentGives)
{
    const WorkingFolder folder;
    // 1 << 20 bytes, the mebibyte a file is read by.
    const qsizetype piece = 1 << 20;
    const QByteArray link = utf8(Sha1Text + "#7#名 #1.txt");
    const QByteArray nameLine = utf8("名 #1.txt    7B    pc7");
    // The first piece ends seam bytes from the end of the second link: at 0 the link fills it
    // exactly, so its CR LF begins the next piece; at -1 the CR stays and the LF moves on; at 1
    // and 2 the link's own last bytes cross.
    for (qsizetype seam = -3; seam <= 2; ++seam) {
        // A link, filler lines, then a name line and a link whose CR LF lies around the first
        // seam.
        QByteArray content = "\xEF\xBB\xBF" + link + "\r\n";
        while (content.size() < piece - 200)
            content += "filler line of prose\r\n";
        // Pads with 'x' so that the content reaches exactly piece + seam; the 4 counts the two CR
        // LFs.
        content +=
            QByteArray(piece + seam - content.size() - nameLine.size() - link.size() - 4, 'x') +
            "\r\n" + nameLine + "\r\n" + link;
        ASSERT_EQ(content.size(), piece + seam);
        // Two more links, one ended by a lone CR and one by LF, make four links in all.
        content += "\r\n" + link + "\r" + link + "\n";
        const QStringList utf8Lines = fromBytes(content);
        EXPECT_EQ(fromFile(content), utf8Lines) << seam;
        // Only the second link follows its name line, so it alone carries pc7.
        ASSERT_EQ(utf8Lines.size(), 4) << seam;
        EXPECT_EQ(utf8Lines[0], "1|" + Sha1Text + "#7#名 #1.txt|");
        EXPECT_TRUE(utf8Lines[1].endsWith("#7#名 #1.txt|pc7")) << utf8Lines[1].toStdString();
        // GBK after the first piece: the whole file is GB18030, where the UTF-8 names are not.
        const QByteArray mixed = content + gbk("说明\n" + Sha1Text + "#8#乙");
        const QStringList gbkLines = fromBytes(mixed);
        // Both readings must agree on five entries, the second now refused as undecodable: bytes
        // long after the first piece change how the first piece is read, so the file reader cannot
        // settle the encoding from the first piece alone.
        EXPECT_EQ(fromFile(mixed), gbkLines) << seam;
        ASSERT_EQ(gbkLines.size(), 5) << seam;
        EXPECT_EQ(gbkLines[1].section(u'|', 1), Undecodable);
        EXPECT_TRUE(gbkLines[4].endsWith("#8#乙|")) << gbkLines[4].toStdString();
    }
}

} // namespace
