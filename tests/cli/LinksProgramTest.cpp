/*
 * Runs the real program's links convert command on two files written into a fresh working folder,
 * one a GBK export section and one of bare UTF-8 lines, and checks standard output, standard
 * error, the exit code and any --out file. Each test goes through convert, and jsonLinks turns
 * JSON output into one sha1#size#name|pick_code text per link, so order and fields compare at
 * once. The tests expect 0 for a clean run, 3 when a line was refused or a file unreadable but
 * links were still written, 1 when nothing could be written, and 2 for a usage error.
 */
#include "ProgramRun.h"
#include "QStringPrinter.h"
#include "WorkingFolder.h"
#include "links/LinkReader.h"
#include "text/GbkText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Forty hex digits each; ShaC is lowercased in the bare lines yet expected uppercase in every
// output.
const QString ShaA = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
const QString ShaB = QStringLiteral("89ABCDEF0123456789ABCDEF0123456789ABCDEF");
const QString ShaC = QStringLiteral("FEDCBA9876543210FEDCBA9876543210FEDCBA98");

// A plain export section in GBK with two links and their pick codes.
const QByteArray ExportSection =
    EncodeGbkText(QStringLiteral("======== 以下为Zorbel标准提取式 ========\r\n"
                                 "电影 #1.mkv    1.50K    abc123\r\n") +
                  ShaA +
                  QStringLiteral("#1536#电影 #1.mkv\r\n\r\n"
                                 "b%20.txt    7B    p2\r\n") +
                  ShaB + QStringLiteral("#7#b%20.txt\r\n\r\n\r\n"));

// Bare lines in UTF-8: a new link, the section's first under another name, a refused line.
const QByteArray BareLines =
    (ShaC.toLower() + QStringLiteral("#9#😀.txt\n") + ShaA + QStringLiteral("#1536#renamed.mkv\n") +
     ShaC + QStringLiteral("#nine#bad.txt\n"))
        .toUtf8();

class LinksProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        write(QStringLiteral("section.txt"), ExportSection);
        // The name holds a space and %2, so it must be passed through and reported exactly as
        // given.
        write(QStringLiteral("Lines %2.txt"), BareLines);
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder.path() + u'/' + name);
        // ASSERT_TRUE returns only from write, so SetUp carries on after a failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray fileBytes(const QString& name) const
    {
        QFile file(m_folder.path() + u'/' + name);
        // "(none)" tells a file that could not be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    ProgramRun convert(QStringList arguments, const QByteArray& input = {})
    {
        // Prepended in reverse, so the arguments begin with links convert.
        arguments.prepend(QStringLiteral("convert"));
        arguments.prepend(QStringLiteral("links"));
        return RunProgram(arguments, std::nullopt, m_folder.path(), input);
    }

    WorkingFolder m_folder;
};

QStringList jsonLinks(const QByteArray& json)
{
    QStringList links;
    for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = value.toObject();
        // A missing size prints 0 and a missing pick_code leaves nothing after the bar, as for the
        // bare lines.
        links.append(QStringLiteral("%1#%2#%3|%4")
                         .arg(object["sha1"].toString())
                         .arg(object["size"].toInteger())
                         .arg(object["name"].toString(), object["pick_code"].toString()));
    }
    return links;
}

// Every file in order into one list; a refused line is named with its file, as given, and line;
// the rest is written, and the run ends with 3.
TEST_F(LinksProgramTest, ReadsEveryFileInOrderAndNamesRefusedLines)
{
    // Without --dedupe both ShaA links are kept: the section's two, then the bare lines' first
    // two; the third bare line fails because its size is "nine".
    const ProgramRun run = convert({"--to=json", "section.txt", "Lines %2.txt"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(jsonLinks(run.out),
              (QStringList{ShaA + "#1536#电影 #1.mkv|abc123", ShaB + "#7#b%20.txt|p2",
                           ShaC + "#9#😀.txt|", ShaA + "#1536#renamed.mkv|"}));
    EXPECT_EQ(QString::fromUtf8(run.err),
              "zorbel-extract: Lines %2.txt:3: the size is not a number of bytes\n"
              "zorbel-extract: links read: 4, duplicates dropped: 0, lines refused: 1\n");
}

TEST_F(LinksProgramTest, DedupeKeepsTheFirstOfEachSha1AndSize)
{
    // With the files reversed, the bare renamed.mkv link comes first, so the section's ShaA link
    // with the same size is the one dropped; the refused line still makes the exit 3.
    const ProgramRun run = convert({"--dedupe", "--to=json", "Lines %2.txt", "section.txt"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(jsonLinks(run.out), (QStringList{ShaC + "#9#😀.txt|", ShaA + "#1536#renamed.mkv|",
                                               ShaB + "#7#b%20.txt|p2"}));
    EXPECT_TRUE(run.err.endsWith("links read: 4, duplicates dropped: 1, lines refused: 1\n"))
        << run.err.toStdString();
}

// The export's layouts as --to names them, with the size text the list shows.
TEST_F(LinksProgramTest, WritesTheLayoutNamed)
{
    // The size 1536 shows as 1.50K (1536 / 1024); --quiet leaves no summary, and no refused line
    // gives 0.
    const ProgramRun run = convert({"--to=forum-ie", "--quiet", "section.txt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(
        EncodeGbkText("\r\n电影 #1.mkv\u3000\u3000\u30001.50K\u3000\u3000\u3000abc123\r\n" + ShaA +
                      "#1536#电影 #1.mkv\r\n \r\n")))
        << run.out.left(200).toStdString();
}

TEST_F(LinksProgramTest, OutNeverReplacesAFileUnlessForced)
{
    ProgramRun run = convert({"--out=list.txt", "section.txt"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    const QByteArray first = fileBytes(QStringLiteral("list.txt"));
    // The default layout starts with the link line itself.
    EXPECT_TRUE(first.startsWith((ShaA + "#1536#").toLatin1()));

    run = convert({"--out=list.txt", "--to=csv", "Lines %2.txt"});
    // Exit 1, and the file keeps the first run's bytes.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("list.txt exists already; --force replaces it"))
        << run.err.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("list.txt")), first);

    run = convert({"--out=list.txt", "--to=csv", "--force", "Lines %2.txt"});
    EXPECT_EQ(run.exitCode, 3);
    // The CSV opens with a UTF-8 byte order mark before its header.
    EXPECT_TRUE(fileBytes(QStringLiteral("list.txt")).startsWith("\xEF\xBB\xBFsha1,"));
}

TEST_F(LinksProgramTest, ReadsStandardInput)
{
    const ProgramRun run = convert({"-", "--quiet"}, ExportSection);
    EXPECT_EQ(run.exitCode, 0);
    // "-" reads standard input; by default each link becomes one UTF-8 line ending in LF, without
    // the section's CRLF.
    EXPECT_EQ(run.out, (ShaA + "#1536#电影 #1.mkv\n" + ShaB + "#7#b%20.txt\n").toUtf8());
    EXPECT_EQ(run.err, "");
}

// A file that cannot be read is named; with none read nothing is written and the run fails.
TEST_F(LinksProgramTest, UnreadableFiles)
{
    // A folder cannot be read either; with no file read, list.txt is never made.
    ProgramRun run = convert({"--out=list.txt", "missing.txt", "."});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("zorbel-extract: cannot read missing.txt: "))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("zorbel-extract: cannot read .: ")) << run.err.toStdString();
    EXPECT_EQ(fileBytes(QStringLiteral("list.txt")), "(none)");

    run = convert({"--to=json", "missing.txt", "section.txt"});
    // One unreadable file still ends with 3, though the section's two links are written.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(jsonLinks(run.out).size(), 2);
}

TEST_F(LinksProgramTest, AUsageErrorExitsWithTwo)
{
    const ProgramRun run = convert({"--to=xml", "section.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith("zorbel-extract: --to needs one of")) << run.err.toStdString();
}

} // namespace
