// --progress=json as a program that runs the command reads it: standard error line by line.
#include "DemoDrive.h"
#include "DemoDriveIds.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "TextFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Every line of `err` as a JSON object; a line that is none fails the test.
QList<QJsonObject> events(const QByteArray& err)
{
    // A line that does not parse gives a null document whose object() is empty. It is still
    // appended, so events keep their positions in the list.
    QList<QJsonObject> read;
    for (const QByteArray& line : err.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        EXPECT_TRUE(document.isObject()) << "not a JSON object: " << line.constData();
        read.append(document.object());
    }
    return read;
}

class JsonProgressTest : public DemoServiceFixture
{
protected:
    ProgramRun run(const QString& command, const QStringList& more)
    {
        // Runs the command on "/我的文档" recursively with JSON progress. out.path() is RunProgram's
        // third argument, and the export test expects done's folder to equal it.
        return RunProgram(QStringList{command, "/我的文档", "--recursive", "--account=demo",
                                      "--service=" + service.baseUrl(), "--progress=json"} +
                              more,
                          QStringLiteral("zorbel-demo"), out.path());
    }

    QTemporaryDir out;
};

TEST_F(JsonProgressTest, ExportTellsProgressSkipsAndDoneAsJsonLines)
{
    // Breaks the download page of the Work folder's first file with a 404. The trailing "&" in the
    // match keeps a pick code that is a prefix of another from matching it too.
    const DemoFile& broken = *DemoDrive::sample().filesIn(DemoDriveIds::Work).first();
    DemoService::Fault fault;
    fault.status = 404;
    fault.targetContains = "pickcode=" + broken.pickCode.toUtf8() + "&";
    service.setFault(DemoService::Endpoint::DownloadPage, fault);

    // With --keep-going the broken file is skipped rather than ending the run: exit code 3, 7 of
    // the 8 rows written, and exactly one skipped event.
    const ProgramRun exported = run(QStringLiteral("export"), {"--keep-going"});
    EXPECT_EQ(exported.exitCode, 3);
    const QList<QJsonObject> said = events(exported.err);
    ASSERT_FALSE(said.isEmpty());
    QStringList kinds;
    for (const QJsonObject& event : said)
        kinds.append(event.value("event").toString());
    EXPECT_EQ(kinds.count("done"), 1) << qPrintable(kinds.join(' '));
    EXPECT_GE(kinds.count("progress"), 1) << qPrintable(kinds.join(' '));
    EXPECT_EQ(kinds.count("skipped"), 1) << qPrintable(kinds.join(' '));

    // done must be the last event and carry the same exit code as the process.
    const QJsonObject& done = said.last();
    EXPECT_EQ(done.value("event").toString(), "done");
    EXPECT_EQ(done.value("exit").toInt(), 3);
    EXPECT_EQ(done.value("rows_written").toInt(), 7);
    EXPECT_EQ(done.value("folder").toString(), out.path());

    // The skipped path is relative to the exported folder, such as "工作/<name>".
    const QJsonObject skipped = said[kinds.indexOf("skipped")];
    EXPECT_EQ(skipped.value("path").toString(), "工作/" + broken.name);
    EXPECT_FALSE(skipped.value("reason").toString().isEmpty());

    // The last progress event counts all 8 files, the skipped one included, and shows every page
    // to fetch as reached.
    const QJsonObject& progress = said[kinds.lastIndexOf("progress")];
    EXPECT_EQ(progress.value("files").toInt(), 8);
    EXPECT_EQ(progress.value("pages").toInt(), progress.value("pages_to_fetch").toInt());
}

// check: a refused line of a link file is a skipped event with its line, and done counts the
// links found and missing.
TEST_F(JsonProgressTest, CheckTellsRefusedLinesAndItsCountsAsJsonLines)
{
    const DemoFile& held = *DemoDrive::sample().filesIn(DemoDriveIds::Work).first();
    const QString links = WriteUtf8File(out.filePath("links.txt"),
                                        QStringLiteral("%1#%2#held\n%3#1#gone\n%3#big#refused\n")
                                            .arg(held.sha1)
                                            .arg(held.size)
                                            .arg("0123456789ABCDEF0123456789ABCDEF01234567"));
    ASSERT_FALSE(links.isEmpty());

    const ProgramRun checked = run(QStringLiteral("check"), {"--links=" + links});
    EXPECT_EQ(checked.exitCode, 3) << checked.err.constData();
    EXPECT_EQ(checked.out.count('\n'), 2) << checked.out.constData();
    const QList<QJsonObject> said = events(checked.err);
    ASSERT_GE(said.size(), 3) << checked.err.constData();
    // The refused line is reported first, before any progress, with its 1-based line number 3 and
    // the link file's path.
    EXPECT_EQ(said.first().value("event").toString(), "skipped");
    EXPECT_EQ(said.first().value("path").toString(), links);
    EXPECT_EQ(said.first().value("line").toInt(), 3);
    EXPECT_EQ(said[1].value("event").toString(), "progress");
    const QJsonObject& done = said.last();
    EXPECT_EQ(done.value("event").toString(), "done");
    EXPECT_EQ(done.value("exit").toInt(), 3);
    EXPECT_EQ(done.value("found").toInt(), 1);
    EXPECT_EQ(done.value("missing").toInt(), 1);
    EXPECT_EQ(done.value("unlinked").toInt(), 0);
}

// A failure is a warning in the run's language, then done with its exit code.
TEST_F(JsonProgressTest, FailureIsAWarningThenDone)
{
    // An unknown cid with --lang=zh: the warning must name "999999" and use the Chinese word for
    // folder, so it is translated.
    const ProgramRun listed = RunProgram({"ls", "cid:999999", "--account=demo", "--lang=zh",
                                          "--service=" + service.baseUrl(), "--progress=json"},
                                         QStringLiteral("zorbel-demo"));
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_TRUE(listed.out.isEmpty());
    const QList<QJsonObject> said = events(listed.err);
    ASSERT_GE(said.size(), 2) << listed.err.constData();
    // The warning is the event just before done, which is always last.
    const QJsonObject& warning = said[said.size() - 2];
    EXPECT_EQ(warning.value("event").toString(), "warning");
    EXPECT_TRUE(warning.value("message").toString().contains("999999"));
    EXPECT_TRUE(warning.value("message").toString().contains("文件夹"));
    EXPECT_EQ(said.last().value("event").toString(), "done");
    EXPECT_EQ(said.last().value("exit").toInt(), 1);
}

} // namespace
