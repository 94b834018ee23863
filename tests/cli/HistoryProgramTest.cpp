#include "DemoDriveIds.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "history/ExportHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString Password = QStringLiteral("zorbel-demo");

class HistoryProgramTest : public DemoServiceFixture
{
protected:
    ProgramRun runExport(const QString& name, const QString& folder, const QStringList& more = {})
    {
        return RunProgram(QStringList{"export", folder, "--recursive", "--account=demo",
                                      "--service=" + service.baseUrl(),
                                      "--out=" + out.filePath(name)} +
                              more,
                          Password);
    }

    /** The links of the plain export file written into `name`, as links convert reads them. */
    QByteArray linksOf(const QString& name) const
    {
        return RunProgram({"links", "convert", "--quiet", out.filePath(name + "/demo.txt")},
                          std::nullopt)
            .out;
    }

    QTemporaryDir out;
};

// Two exports, each a process of its own, and then history in a third: both runs listed in
// order, and history show writes a run's files as the link file that run wrote reads.
TEST_F(HistoryProgramTest, RunsOfTwoProcessesAreListedAndShown)
{
    ASSERT_EQ(runExport("docs", "/我的文档").exitCode, 0);
    ASSERT_EQ(runExport("films", "cid:" + QString(DemoDriveIds::Movies)).exitCode, 0);

    const ProgramRun listed = RunProgram({"history"}, std::nullopt);
    ASSERT_EQ(listed.exitCode, 0) << listed.err.constData();
    const QList<QByteArray> lines = listed.out.split('\n');
    ASSERT_EQ(lines.size(), 4) << listed.out.constData(); // the header, two runs, the last LF
    EXPECT_EQ(lines[0], "number\ttime\taccount\tfolder\trows\toutput_folder");
    const auto expectRun = [&](const QByteArray& line, const QString& number, const QString& folder,
                               const QString& rows, const QString& name) {
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        ASSERT_EQ(fields.size(), 6) << line.constData();
        EXPECT_EQ(fields[0], number);
        EXPECT_TRUE(fields[1].endsWith(u'Z')) << "UTC: " << line.constData();
        EXPECT_EQ(fields[2], QStringLiteral("demo"));
        EXPECT_EQ(fields[3], folder);
        EXPECT_EQ(fields[4], rows);
        EXPECT_EQ(fields[5], QDir::toNativeSeparators(out.filePath(name)));
    };
    expectRun(lines[1], "1", QStringLiteral("/我的文档"), "8", "docs");
    expectRun(lines[2], "2", "cid:" + QString(DemoDriveIds::Movies), "16", "films");

    const ProgramRun other =
        RunProgram({"history", "--account=other", "--format=json"}, std::nullopt);
    EXPECT_EQ(other.exitCode, 0);
    EXPECT_EQ(other.out.trimmed(), "[\n]");

    const ProgramRun shown = RunProgram({"history", "show", "1", "--to=lines"}, std::nullopt);
    ASSERT_EQ(shown.exitCode, 0) << shown.err.constData();
    EXPECT_EQ(shown.out, linksOf("docs"));
    EXPECT_EQ(shown.out.count('\n'), 8);
    EXPECT_TRUE(shown.err.isEmpty()) << shown.err.constData();
}

struct UsageCase
{
    const char* name;
    QStringList arguments;
    int exitCode;
    QByteArray said;
};

class HistoryUsageTest : public HistoryProgramTest, public ::testing::WithParamInterface<UsageCase>
{
};

// What cannot be shown fails with 1, what cannot be meant with 2, each saying why.
TEST_P(HistoryUsageTest, SaysWhyAndExits)
{
    ASSERT_EQ(runExport("docs", "/我的文档").exitCode, 0);
    const ProgramRun run = RunProgram(GetParam().arguments, std::nullopt);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    EXPECT_TRUE(run.err.startsWith("zorbel-extract: " + GetParam().said)) << run.err.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryUsageTest,
    ::testing::Values(
        UsageCase{"UnknownRun", {"history", "show", "2"}, 1, "no export number 2 in the history"},
        UsageCase{"NoNumber", {"history", "show"}, 2, "history show needs one export number"},
        UsageCase{"NotANumber", {"history", "show", "one"}, 2, "history show needs one export"},
        UsageCase{"UnknownFormat", {"history", "show", "1", "--to=html"}, 2, "--to needs one of"},
        UsageCase{"ToWithoutShow", {"history", "--to=json"}, 2, "--to goes with history show"},
        UsageCase{"FormatWithShow",
                  {"history", "show", "1", "--format=json"},
                  2,
                  "history show N takes --to=<format>, not --format"},
        UsageCase{"UnknownAction", {"history", "drop", "1"}, 2, "unknown command \"history drop\""},
        UsageCase{"TableFormat", {"history", "--format=csv"}, 2, "--format needs tsv or json"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// export --new twice, a file added to the drive in between: the second run writes that file
// alone and fetches only its download page, and says how many files it left out.
TEST_F(HistoryProgramTest, NewExportsOnlyWhatWasAddedSinceTheLastOne)
{
    const ProgramRun first = runExport("first", "/我的文档", {"--new"});
    ASSERT_EQ(first.exitCode, 0) << first.err.constData();
    EXPECT_EQ(downloadTargets().size(), 8);
    EXPECT_TRUE(first.err.contains("files left out as exported before: 0\n"))
        << first.err.constData();

    const std::optional<DemoFile> added =
        service.addFile(QLatin1String(DemoDriveIds::Documents), QStringLiteral("新 #1.txt"), 777);
    ASSERT_TRUE(added);
    forgetTraffic();
    const ProgramRun second = runExport("second", "/我的文档", {"--new"});
    ASSERT_EQ(second.exitCode, 0) << second.err.constData();
    EXPECT_EQ(downloadTargets(), QStringList{downloadTargets().value(0)});
    EXPECT_TRUE(downloadTargets().value(0).contains(added->pickCode));
    EXPECT_TRUE(second.err.contains("wrote 1 rows")) << second.err.constData();
    EXPECT_TRUE(second.err.contains("files left out as exported before: 8\n"))
        << second.err.constData();
    EXPECT_EQ(linksOf("second"), added->sha1.toUtf8() + "#777#新 #1.txt\n");

    // Without --new everything is written again, and another account shares nothing yet.
    EXPECT_EQ(runExport("all", "/我的文档").exitCode, 0);
    EXPECT_EQ(linksOf("all").count('\n'), 9);
    service.addAccount(QStringLiteral("other"), Password);
    const ProgramRun other =
        RunProgram({"export", "/我的文档", "--recursive", "--account=other", "--new",
                    "--service=" + service.baseUrl(), "--out=" + out.filePath("other")},
                   Password);
    EXPECT_TRUE(other.err.contains("wrote 9 rows")) << other.err.constData();
}

// A data folder that is a file: one warning, and the export writes its files all the same.
TEST_F(HistoryProgramTest, UnusableHistoryWarnsOnceAndTheExportWrites)
{
    const QString dataFolder = QFileInfo(ExportHistoryPath()).path();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataFolder).path()));
    QFile blocker(dataFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const ProgramRun run = runExport("blocked", "/我的文档", {"--new"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.err.count("the export history"), 1) << run.err.constData();
    EXPECT_EQ(linksOf("blocked").count('\n'), 8);

    const ProgramRun listed = RunProgram({"history"}, std::nullopt);
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_TRUE(listed.err.startsWith("zorbel-extract: the export history"))
        << listed.err.constData();
}

} // namespace
