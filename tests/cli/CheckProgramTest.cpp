/*
 * Runs the program's check subcommand against the demo service, with link files written into a
 * temporary folder. Each link line joins a SHA1, a size and a name with '#'. filesBelow walks the
 * sample drive to give the expected paths. downloadPagesSince counts the download targets the
 * service recorded between runs, so a test can see how many files were fetched for their SHA1. The
 * exit test replaces placeholders in its arguments with real paths before each run.
 */
#include "DemoDrive.h"
#include "DemoDriveIds.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "TextFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Passed to every run as the demo account's password.
const QString Password = QStringLiteral("zorbel-demo");
// No file of the sample drive has this SHA1.
const QString StrangeSha1 = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");

// The files below the folder `cid` in walk order, each with its path below it.
QList<std::pair<QString, const DemoFile*>> filesBelow(const QString& cid,
                                                      const QString& prefix = {})
{
    QList<std::pair<QString, const DemoFile*>> files;
    // A folder's own files come before those of its subfolders, each named by its path below cid:
    // file x in subfolder y becomes "y/x".
    for (const DemoFile* file : DemoDrive::sample().filesIn(cid))
        files.append({prefix + file->name, file});
    for (const DemoFolder* folder : DemoDrive::sample().subfoldersOf(cid))
        files += filesBelow(folder->cid, prefix + folder->name + u'/');
    return files;
}

QString linkLine(const QString& sha1, qint64 size, const QString& name)
{
    // SHA1 S, size 12 and name a.txt give "S#12#a.txt\n". The name is not escaped, so a '#' inside
    // it stays as written.
    return QStringLiteral("%1#%2#%3\n").arg(sha1).arg(size).arg(name);
}

QString linkOf(const DemoFile& file, const QString& name)
{
    return linkLine(file.sha1, file.size, name);
}

class CheckProgramTest : public DemoServiceFixture
{
protected:
    QString linkFile(const QString& name, const QString& text)
    {
        const QString path = WriteUtf8File(folder.filePath(name), text);
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }

    ProgramRun check(const QStringList& arguments)
    {
        return RunProgram(
            QStringList{"check", "--account=demo", "--service=" + service.baseUrl(), "--quiet"} +
                arguments,
            Password);
    }

    // Returns how many download targets were recorded since the last call and moves seen up to the
    // current count. With seen at 0 and 5 targets recorded it returns 5, then 0 when nothing new
    // was fetched.
    int downloadPagesSince(int& seen) const
    {
        const int all = int(downloadTargets().size());
        return all - std::exchange(seen, all);
    }

    QTemporaryDir folder;
};

// A link is found by SHA1 and size whatever its name; only the files of a size some link has cost
// a download page, and a second run finds every SHA1 in the store.
TEST_F(CheckProgramTest, MatchesBySha1AndSizeAndFetchesOnlyFilesOfALinkedSize)
{
    // found is the third file and sameSize the sixth. Only sameSize's size is used, paired with a
    // SHA1 that no file has.
    const auto files = filesBelow(DemoDriveIds::Documents);
    const auto& [foundPath, found] = files[2];
    const DemoFile& sameSize = *files[5].second;
    const QString links =
        linkFile("links.txt", linkOf(*found, "renamed 😀 #1.txt") +
                                  linkLine(StrangeSha1, sameSize.size, "same size") +
                                  linkLine(StrangeSha1, 1, "no such size"));
    int expectedPages = 0;
    // Each file whose size equals one of the two linked sizes must be downloaded to learn its
    // SHA1, and the bool adds 0 or 1. The assertion below makes sure some files are skipped, so
    // the count shows that sizes are filtered.
    for (const auto& [path, file] : files)
        expectedPages += file->size == found->size || file->size == sameSize.size;
    ASSERT_LT(expectedPages, files.size());

    // "=" marks the found link with its drive path and link name. "-" with an empty path marks
    // links that match no file.
    const QByteArray expected = ("=\t" + foundPath +
                                 "\trenamed 😀 #1.txt\n"
                                 "-\t\tsame size\n"
                                 "-\t\tno such size\n")
                                    .toUtf8();
    int seen = 0;
    const ProgramRun cold = check({"--links=" + links, "--recursive", "/我的文档"});
    // Exit code 3 because two links match nothing.
    EXPECT_EQ(cold.exitCode, 3) << cold.err.constData();
    EXPECT_EQ(cold.out, expected);
    EXPECT_EQ(downloadPagesSince(seen), expectedPages);

    // Same output on the second run with no downloads, because the SHA1s learned on the first run
    // are found in the store.
    const ProgramRun warm = check({"--links=" + links, "--recursive", "/我的文档"});
    EXPECT_EQ(warm.exitCode, 3) << warm.err.constData();
    EXPECT_EQ(warm.out, expected);
    EXPECT_EQ(downloadPagesSince(seen), 0);
}

// With --both every file no link names is told, and only a folder whose every file is linked
// exits 0; the JSON holds the same.
TEST_F(CheckProgramTest, BothNamesTheUnlinkedFiles)
{
    const auto files = filesBelow(DemoDriveIds::Report);
    ASSERT_GE(files.size(), 2);
    QString all;
    for (const auto& [path, file] : files)
        all += linkOf(*file, file->name);
    const QString everyFile = linkFile("all.txt", all);
    // Drops everything before the first newline, leaving every link except the one for files[0].
    const QString allButFirst = linkFile("some.txt", all.section(u'\n', 1));
    const QString report = "cid:" + QString(DemoDriveIds::Report);

    const ProgramRun whole = check({"--both", "--links=" + everyFile, report});
    EXPECT_EQ(whole.exitCode, 0) << whole.err.constData();
    EXPECT_FALSE(whole.out.contains("+\t")) << whole.out.constData();

    int seen = 0;
    // Moves seen up to the count so far, so the next count covers only the --refresh run.
    downloadPagesSince(seen);
    const ProgramRun part =
        check({"--both", "--links=" + allButFirst, "--format=json", "--refresh", report});
    EXPECT_EQ(part.exitCode, 3) << part.err.constData();
    // --both needs every file's SHA1, and with --refresh each file costs one download page.
    EXPECT_EQ(downloadPagesSince(seen), files.size()) << "--both needs every SHA1";
    const QJsonArray entries = QJsonDocument::fromJson(part.out).array();
    ASSERT_EQ(entries.size(), files.size()) << part.out.constData();
    // The found entries come first and the unlinked file last. Its name is null because no link
    // names it, and its SHA1 is in upper case.
    const QJsonObject unlinked = entries.last().toObject();
    EXPECT_EQ(unlinked["state"], "unlinked");
    EXPECT_EQ(unlinked["path"], files[0].first);
    EXPECT_TRUE(unlinked["name"].isNull());
    EXPECT_EQ(unlinked["sha1"], files[0].second->sha1.toUpper());
    EXPECT_EQ(unlinked["size"].toInteger(), files[0].second->size);
    const QJsonObject first = entries.first().toObject();
    EXPECT_EQ(first["state"], "found");
    EXPECT_EQ(first["path"], files[1].first);
    EXPECT_EQ(first["name"], files[1].second->name);
}

struct ExitCase
{
    const char* name;
    QStringList arguments; // {links} stands for a link file holding one link of the drive
    int exitCode;
    bool signsIn;
    // Text that standard error must contain.
    const char* says;
};

class CheckExitTest : public CheckProgramTest, public ::testing::WithParamInterface<ExitCase>
{
};

// A usage error and an unreadable link file cost no request; a refused line is said and counts
// as a difference.
TEST_P(CheckExitTest, ExitsAsItSays)
{
    const DemoFile& file = *DemoDrive::sample().filesIn(DemoDriveIds::Report).first();
    const QString links =
        linkFile("links.txt", linkOf(file, "kept") + StrangeSha1 + "#big#refused\n");
    QStringList arguments = GetParam().arguments;
    // {links} becomes the written file. {none} becomes a path in the folder where no file is
    // written.
    arguments.replaceInStrings("{links}", links);
    arguments.replaceInStrings("{none}", folder.filePath("none.txt"));
    const ProgramRun run = check(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.constData();
    EXPECT_TRUE(run.err.contains(GetParam().says)) << run.err.constData();
    // signsIn is judged by whether the service saw any request at all.
    EXPECT_EQ(!service.requests().isEmpty(), GetParam().signsIn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckExitTest,
    ::testing::Values(
        ExitCase{"NoLinks", {"/"}, 2, false, "check needs --links=<file>"},
        ExitCase{"TwoFolders", {"--links={links}", "/a", "/b"}, 2, false, "one FOLDER at most"},
        ExitCase{"Unreadable", {"--links={none}"}, 1, false, "cannot read "},
        ExitCase{"RefusedLine", {"--links={links}", "--recursive"}, 3, true, "links.txt:2: "},
        ExitCase{"NoFolder", {"--links={links}", "/nowhere"}, 1, true, "nowhere"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
