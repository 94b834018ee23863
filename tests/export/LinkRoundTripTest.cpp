/*
 * Checks that the extraction files an export writes for an account read back as the links that
 * went in, and that those links written again give the same bytes. Rows are built from the Files
 * table by rowsOf, with each link's standard form as SHA1, size and name joined by '#'.
 * AppendExtractionSections writes them into the account's three extraction files. ReadLinkBytes
 * parses each file back into links and refused lines, and LinkWriter writes links in one of three
 * layouts. Each test opens a WorkingFolder before writing, and both the writing and the finding of
 * the files go by the same Account.
 */
#include "ExportTestSupport.h"
#include "browser/SizeText.h"
#include "export/ExtractionFiles.h"
#include "links/LinkReader.h"
#include "links/LinkWriter.h"

#include <QBuffer>

namespace {

// The same name is passed when writing the sections and when finding the files again, so the two
// must agree.
const QString Account = QStringLiteral("tester");

struct ExportedFile
{
    QString sha1;
    // The sizes range from 0 to 5 << 30 = 5368709120, which is beyond 32 bits, so the field is
    // qint64.
    qint64 size;
    QString name;
    // Only the second entry differs here: the row carries "子目录/…" while the link's name stays
    // bare.
    QString path; // as a folder export names it on the name line
    QString pickCode;
};

// The names hold a '#', a literal "%20", CJK text, an emoji, U+3000 and a space before the
// extension, so separators and odd characters must survive the round trip.
const QList<ExportedFile> Files{
    {QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567"), 1536,
     QStringLiteral("电影 #1 %20.mkv"), QStringLiteral("电影 #1 %20.mkv"),
     QStringLiteral("abc123")},
    {QStringLiteral("89ABCDEF0123456789ABCDEF0123456789ABCDEF"), 0,
     QStringLiteral("😀\u3000空 .txt"), QStringLiteral("子目录/😀\u3000空 .txt"),
     QStringLiteral("p2")},
    {QStringLiteral("FEDCBA9876543210FEDCBA9876543210FEDCBA98"), qint64(5) << 30,
     QStringLiteral("big.iso"), QStringLiteral("big.iso"), QStringLiteral("p3")},
};

// The first file gives "<sha1>#1536#电影 #1 %20.mkv", so a name may itself contain '#' after the
// second separator.
QString standardForm(const QString& sha1, qint64 size, const QString& name)
{
    return sha1 + u'#' + QString::number(size) + u'#' + name;
}

// Each row takes the path for its name column but builds its link from the bare name, with sizes
// formatted by ByteSizeText.
QList<ExportRow> rowsOf(const QList<ExportedFile>& files)
{
    QList<ExportRow> rows;
    for (const ExportedFile& file : files) {
        rows.append({file.path, ByteSizeText(file.size), file.pickCode,
                     standardForm(file.sha1, file.size, file.name)});
    }
    return rows;
}

// Two sections, each with a row whose SHA1 was never found between the others: every layout
// gives back each link with its pick code, and names the unresolved rows' lines.
TEST(LinkRoundTripTest, EveryLayoutTheExportWritesReadsBackAsTheSameLinks)
{
    const WorkingFolder folder;
    QList<ExportRow> rows = rowsOf(Files);
    // Inserted at index 1, this row falls between the first and second links and has an empty SHA1
    // field, so a reader must refuse it.
    rows.insert(1, {QStringLiteral("unresolved.txt"), ByteSizeText(7), QStringLiteral("p9"),
                    QStringLiteral("#7#unresolved.txt")});
    ASSERT_EQ(AppendExtractionSections(Account, rows), ExportOutcome::Written);
    // A second append adds a second section to each file, which doubles the expected links and
    // gives two refused rows.
    ASSERT_EQ(AppendExtractionSections(Account, rows), ExportOutcome::Written);

    QStringList expected;
    for (const ExportedFile& file : Files)
        expected.append(standardForm(file.sha1, file.size, file.name) + u'|' + file.pickCode);
    expected += expected;
    for (const ExtractionFile& file : ExtractionFileSet(Account)) {
        const LinkReading reading = ReadLinkBytes(FileBytes(file.fileName), file.fileName);
        QStringList links;
        qint64 lastLine = 0;
        for (const Link& link : reading.links) {
            links.append(StandardForm(link) + u'|' + link.pickCode);
            // Line numbers must rise strictly across both sections.
            EXPECT_GT(link.line, lastLine) << file.fileName.toStdString();
            lastLine = link.line;
        }
        EXPECT_EQ(links, expected) << file.fileName.toStdString();
        ASSERT_EQ(reading.refused.size(), 2) << file.fileName.toStdString();
        EXPECT_LT(reading.refused[0].line, reading.links[1].line);
        // links[2] is the last link of the first section, so this places the second refusal in the
        // second section.
        EXPECT_GT(reading.refused[1].line, reading.links[2].line);
    }
}

// Links read back from the export's files and written in its layouts give those files' bytes.
TEST(LinkRoundTripTest, TheWriterWritesTheExportsLayoutsByteForByte)
{
    const WorkingFolder folder;
    QList<ExportedFile> files = Files;
    // With path equal to name, the name line holds nothing that the link alone lacks, so the
    // writer can reproduce it.
    for (ExportedFile& file : files)
        file.path = file.name;
    ASSERT_EQ(AppendExtractionSections(Account, rowsOf(files)), ExportOutcome::Written);

    const std::array<ExtractionFile, 3> exported = ExtractionFileSet(Account);
    const QList<Link> links =
        ReadLinkBytes(FileBytes(exported[0].fileName), exported[0].fileName).links;
    ASSERT_EQ(links.size(), files.size());
    // The order must match the order of ExtractionFileSet, because layouts[i] is compared with
    // exported[i].
    const LinkFormat layouts[] = {LinkFormat::Plain, LinkFormat::ForumIe, LinkFormat::ForumChrome};
    for (std::size_t i = 0; i < exported.size(); ++i) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // ByteSizeText is the same formatter rowsOf used, so the size text matches.
        LinkWriter writer(buffer, layouts[i], ByteSizeText);
        for (const Link& link : links)
            writer.write(link);
        ASSERT_TRUE(writer.finish());
        EXPECT_EQ(buffer.data(), FileBytes(exported[i].fileName))
            << exported[i].fileName.toStdString();
    }
}

} // namespace
