/*
 * Tests exporting the ticked rows of a file list into three GBK text files named after the
 * account: a plain one and two with forum suffixes. Each test fills the fixture's in-memory list,
 * calls ExportTickedRows and then checks four things: the outcome, the exact bytes of the files,
 * the requests the demo service logged and the messages the recording desktop received. Some rows
 * already carry a SHA1 in their standard form; others come from the demo drive unresolved, and
 * their download pages are fetched before any file is written. When a fetch fails, the user
 * cancels or a file cannot be written, no new bytes stay in any file. Parameterized suites cover
 * the three file layouts, unwritable files and the account texts that can name the files.
 */
#include "CaseName.h"
#include "ExportTestSupport.h"
#include "export/AccountFileName.h"
#include "export/LinkResolution.h"
#include "export/TickedRowsExport.h"
#include "service/Endpoints.h"
#include "text/GbkText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Every export file name below is built from this account text, and
// FileNamesCarryTheAccountAndTheForumSuffixes compares the three names as a whole.
const QString Account = QStringLiteral("tester");
const QString PlainFile = QStringLiteral("tester.txt");
// Both forum-suffixed names hold a space before ".txt", and the comparisons treat that space as
// part of the name.
const QString IeFile = QStringLiteral("tester[贴吧+IE] .txt");
const QString ChromeFile = QStringLiteral("tester[贴吧+Chrome] .txt");

const QByteArray CrLf = "\r\n";
// The forum layouts put this byte run between name, size text and pick code where the plain layout
// puts four spaces; see the LayoutCase values.
const QByteArray ForumSeparatorBytes = QByteArray::fromHex("a1a1a1a1a1a1");

// Forty hex digits, the length of a SHA1 in hex; ResolvedRow puts it at the front of the standard
// form, which is what makes the row count as resolved.
const QString Sha1 = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");

// A resolved row "中文.txt" of 1536 bytes: exporting it sends no request.
QStringList ResolvedRow(const QString& name, const QString& pickCode)
{
    // Column order is name, size text, pick code, time, standard form, then two more columns. The
    // standard form here is SHA1#1536#name, and 1536 / 1024 = 1.5 matches the size text "1.50K".
    return {name,
            QStringLiteral("1.50K"),
            pickCode,
            QStringLiteral("2013-01-15 09:30"),
            Sha1 + QStringLiteral("#1536#") + name,
            QStringLiteral("1"),
            QStringLiteral("否")};
}

// The resolved row's bytes: name, size text and pick code separated by `separator`, then the
// line breaks `afterNameLine`, then the standard form.
QByteArray ResolvedRowLines(const QByteArray& separator, const QByteArray& afterNameLine)
{
    const QByteArray name = QByteArray::fromHex("d6d0cec4") + ".txt"; // 中文.txt
    // The plain layout passes four spaces and one CR LF. The forum layout checked by the last
    // LayoutCase passes two CR LFs, which leaves a blank line between the name line and the
    // standard form.
    return name + separator + "1.50K" + separator + "abc123" + afterNameLine + Sha1.toLatin1() +
           "#1536#" + name;
}

// The fixture signs in to the demo service (SignedInTest) and adds a working folder; tests read
// the exports by their bare file names, and folder.entries() shows which files an export created.
class ExportTest : public SignedInTest
{
protected:
    // Uses the fixed test account; a `progress` given here collects the reports that the progress
    // tests check.
    ExportOutcome exportRows(ExportProgress* progress = nullptr)
    {
        return ExportTickedRows(rows, Account, progress);
    }
    // Returns the new row's index, so that checks can read the row back after the export has
    // changed it.
    int appendTicked(const QStringList& columns)
    {
        rows.appendRow(columns);
        rows.setTicked(rows.rowCount() - 1, true);
        return rows.rowCount() - 1;
    }
    // Demo drive files arrive unresolved, so exporting such a row needs its download page.
    int appendTickedFile(const char* fid)
    {
        const int row = appendFile(fid);
        rows.setTicked(row, true);
        return row;
    }
    // The plain section of `exported`, the rows' texts in GBK.
    QByteArray plainSectionOf(const QList<int>& exported) const
    {
        QString rowBlocks;
        for (int row : exported) {
            // Rows are read when this is called, so standard forms filled in by resolution appear
            // in the expected bytes. Each block is name, size and pick code joined by four spaces,
            // CR LF, the standard form, CR LF, then a blank line.
            rowBlocks += rows.text(row, Column::Name) + "    " + rows.text(row, Column::Size) +
                         "    " + rows.text(row, Column::PickCode) + "\r\n" +
                         rows.text(row, Column::StandardForm) + "\r\n\r\n";
        }
        // With no rows this gives header, CR LF, CR LF, which is the plain layout's withoutRows
        // value.
        return HeaderLineBytes() + CrLf + EncodeGbkText(rowBlocks) + CrLf;
    }

    WorkingFolder folder;
};

// One file layout: `name` becomes the test name through CaseName, and the two byte arrays are the
// file's whole expected content after an export with no ticked row and with one resolved row.
struct LayoutCase
{
    const char* name;
    QString fileName;
    QByteArray withoutRows;
    QByteArray withOneRow;
};

class ExportLayoutTest : public ExportTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(ExportLayoutTest, ResolvedRowIsWrittenWithoutARequest)
{
    // The row is already resolved, so the export has nothing to fetch; the empty request log
    // proves that no download page was asked for.
    appendTicked(ResolvedRow(QStringLiteral("中文.txt"), QStringLiteral("abc123")));
    EXPECT_EQ(exportRows(), ExportOutcome::Written);
    EXPECT_EQ(FileBytes(GetParam().fileName), GetParam().withOneRow);
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_P(ExportLayoutTest, NoTickedRowGivesTheHeaderBlockAndTheClosingLineBreak)
{
    // The row is appended but not ticked, so only the header block goes out; the export still
    // reports Written and still creates the file.
    rows.appendRow(ResolvedRow(QStringLiteral("中文.txt"), QStringLiteral("abc123")));
    EXPECT_EQ(exportRows(), ExportOutcome::Written);
    EXPECT_EQ(FileBytes(GetParam().fileName), GetParam().withoutRows);
}

// Trace for Plain with one row: header, CR LF, then "中文.txt", four spaces, "1.50K", four spaces,
// "abc123", CR LF and the standard form, then three CR LFs (end of the standard form, blank line,
// closing break). The first forum layout ends its row with CR LF, a space and two CR LFs. The
// other adds one CR LF after the header, and without rows it ends with three CR LFs instead of
// two.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ExportLayoutTest,
    ::testing::Values(
        LayoutCase{"Plain", PlainFile, HeaderLineBytes() + CrLf + CrLf,
                   HeaderLineBytes() + CrLf + ResolvedRowLines("    ", CrLf) + CrLf + CrLf + CrLf},
        LayoutCase{"ForumIe", IeFile, HeaderLineBytes() + CrLf + CrLf,
                   HeaderLineBytes() + CrLf + ResolvedRowLines(ForumSeparatorBytes, CrLf) + CrLf +
                       " " + CrLf + CrLf},
        LayoutCase{"ForumChrome", ChromeFile, HeaderLineBytes() + CrLf + CrLf + CrLf,
                   HeaderLineBytes() + CrLf + CrLf +
                       ResolvedRowLines(ForumSeparatorBytes, CrLf + CrLf) + CrLf + CrLf + CrLf +
                       CrLf}),
    CaseName());

TEST_F(ExportTest, EmptyAccountDoesNothing)
{
    // The ticked row is unresolved, so the empty request log shows that the account is checked
    // before any page is fetched.
    appendTickedFile(DemoDriveIds::UnicomFirstFile);
    EXPECT_EQ(ExportTickedRows(rows, QString()), ExportOutcome::NoAccount);
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_TRUE(folder.entries().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ExportTest, OnlyTickedFileRowsInListOrder)
{
    const int first = appendTicked(ResolvedRow(QStringLiteral("a.txt"), QStringLiteral("pc1")));
    // A folder row is skipped even when ticked, because only file rows are exported.
    const int folderRow = appendFolder(QStringLiteral("文件夹"));
    rows.setTicked(folderRow, true);
    const int selected = rows.rowCount();
    // This row is selected but not ticked; selection alone does not export a row.
    rows.appendRow(ResolvedRow(QStringLiteral("selected.txt"), QStringLiteral("pc2")));
    rows.selectRow(selected);
    const int last = appendTicked(ResolvedRow(QStringLiteral("b.txt"), QStringLiteral("pc3")));
    rows.setTicked(last, false); // ticked in the order last, first
    rows.setTicked(last, true);

    EXPECT_EQ(exportRows(), ExportOutcome::Written);
    // Only a.txt and b.txt are expected, in list order, even though b.txt was ticked again after
    // a.txt.
    EXPECT_EQ(FileBytes(PlainFile), plainSectionOf({first, last}));
}

TEST_F(ExportTest, UnresolvedRowsAreResolvedFirstAndWrittenWithTheirSha1)
{
    const int unicomFirst = appendTickedFile(DemoDriveIds::UnicomFirstFile);
    const int resolved = appendTicked(ResolvedRow(QStringLiteral("a.txt"), QStringLiteral("pc1")));
    const int lowerCase = appendTickedFile(DemoDriveIds::LowerCaseSha1File);

    EXPECT_EQ(exportRows(), ExportOutcome::Written);

    // Two pages only: the resolved row between the two unresolved ones sends no request.
    EXPECT_EQ(downloadTargets().size(), 2);
    for (const auto& [row, fid] : {std::pair{unicomFirst, DemoDriveIds::UnicomFirstFile},
                                   std::pair{lowerCase, DemoDriveIds::LowerCaseSha1File}}) {
        EXPECT_TRUE(rows.text(row, Column::StandardForm).startsWith(DemoFileWithId(fid).sha1));
        // Resolution writes the SHA1 into the row itself and colours the standard form blue (0, 0,
        // 255), so the list keeps the result after the export.
        EXPECT_EQ(rows.textColour(row, Column::StandardForm), QColor(0, 0, 255));
    }
    EXPECT_EQ(FileBytes(PlainFile), plainSectionOf({unicomFirst, resolved, lowerCase}));
}

TEST_F(ExportTest, RowWhosePageHasNoSha1IsWrittenUnresolved)
{
    const int row = appendTickedFile(DemoDriveIds::NoSha1File);
    const QString unresolved = rows.text(row, Column::StandardForm);

    EXPECT_EQ(exportRows(), ExportOutcome::Written);

    // When the page holds no SHA1, the row keeps its unresolved standard form, and that form is
    // still written to all three files.
    EXPECT_EQ(rows.text(row, Column::StandardForm), unresolved);
    EXPECT_EQ(FileBytes(PlainFile), plainSectionOf({row}));
    for (const QString& file : {IeFile, ChromeFile})
        EXPECT_TRUE(FileBytes(file).contains(EncodeGbkText(unresolved))) << file.toStdString();
}

TEST_F(ExportTest, SecondExportAppendsAndFetchesNothingAgain)
{
    appendTickedFile(DemoDriveIds::TelecomFirstFile);
    ASSERT_EQ(exportRows(), ExportOutcome::Written);
    const QByteArray plain = FileBytes(PlainFile);
    const QByteArray ie = FileBytes(IeFile);
    const QByteArray chrome = FileBytes(ChromeFile);

    EXPECT_EQ(exportRows(), ExportOutcome::Written);

    // Still one page after the second export: the first export left the row resolved in the list.
    EXPECT_EQ(downloadTargets().size(), 1);
    // Each export appends one whole section, so the second run doubles each file's bytes exactly.
    EXPECT_EQ(FileBytes(PlainFile), plain + plain);
    EXPECT_EQ(FileBytes(IeFile), ie + ie);
    EXPECT_EQ(FileBytes(ChromeFile), chrome + chrome);
}

TEST_F(ExportTest, FailedFetchesShowOneMessageWriteNothingAndKeepEveryPageFetched)
{
    const auto appendMissing = [this](const QString& pickCode) {
        // These rows have a pick code the demo service does not know and a standard form without a
        // SHA1 ("#1#gone.txt"), so each needs a page, and that page answers 404.
        return appendTicked({QStringLiteral("gone.txt"), QStringLiteral("1B"), pickCode, QString(),
                             QStringLiteral("#1#gone.txt"), QStringLiteral("9"),
                             QStringLiteral("否")});
    };
    const int found = appendTickedFile(DemoDriveIds::UnicomFirstFile);
    const int missing = appendMissing(QStringLiteral("nosuchpickcode"));
    const int after = appendTickedFile(DemoDriveIds::TelecomFirstFile);
    const int missingToo = appendMissing(QStringLiteral("nosuchpickcodeeither"));

    EXPECT_EQ(exportRows(), ExportOutcome::FetchFailed);

    EXPECT_TRUE(folder.entries().isEmpty());
    // All four pages go out, the two failing ones included, before the export gives up.
    EXPECT_EQ(downloadTargets().size(), 4);
    EXPECT_EQ(rows.textColour(found, Column::StandardForm), QColor(0, 0, 255));
    // Fetched at the same time as the failing page, so resolved as well.
    EXPECT_EQ(rows.textColour(after, Column::StandardForm), QColor(0, 0, 255));
    // Two pages failed, but the user sees a single message.
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Http错误代码:404"));

    // Once the broken rows are left out, nothing is left to fetch.
    rows.setTicked(missing, false);
    rows.setTicked(missingToo, false);
    EXPECT_EQ(exportRows(), ExportOutcome::Written);
    // The count stays at 4: the two good rows were resolved by the failed run, so the second
    // export sends nothing.
    EXPECT_EQ(downloadTargets().size(), 4);
    EXPECT_EQ(FileBytes(PlainFile), plainSectionOf({found, after}));
}

TEST_F(ExportTest, EmptyPageEndsTheExportWithoutAMessage)
{
    appendTickedFile(DemoDriveIds::UnicomFirstFile);
    // Every download page now answers with an empty body; the export stops as failed yet shows no
    // message.
    service.setFault(DemoService::Endpoint::DownloadPage, {.body = QByteArray()});
    EXPECT_EQ(exportRows(), ExportOutcome::FetchFailed);
    EXPECT_TRUE(folder.entries().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ExportTest, NamesOutsideGbkKeepEveryCharacter)
{
    appendTickedFile(DemoDriveIds::EmojiNameFile); // "🎬 周末观影计划.txt"
    appendTickedFile(DemoDriveIds::JapaneseNameFile);

    EXPECT_EQ(exportRows(), ExportOutcome::Written);

    // 🎬 as its GB18030 four-byte sequence, the rest as GBK.
    const QByteArray emojiName = QByteArray::fromHex("9439c130"
                                                     "20"
                                                     "d6dcc4a9b9dbd3b0bcc6bbae") +
                                 ".txt";
    for (const QString& file : {PlainFile, IeFile, ChromeFile}) {
        const QByteArray bytes = FileBytes(file);
        EXPECT_EQ(bytes.count(emojiName), 2) << file.toStdString(); // name line, standard form
        // A character the encoder could not map would show up as '?'; these names contain no '?'
        // of their own.
        EXPECT_FALSE(bytes.contains('?')) << file.toStdString();
    }
}

TEST_F(ExportTest, NameThatWouldBreakOrTurnItsLineIsWrittenOnOneLine)
{
    const QString name =
        QStringLiteral("a\nb\r\tc") + QChar(0) + QStringLiteral("d\u202e\u007fe.txt");
    appendTicked(ResolvedRow(name, QStringLiteral("abc123")));

    EXPECT_EQ(exportRows(), ExportOutcome::Written);

    for (const QString& file : {PlainFile, IeFile, ChromeFile}) {
        const QByteArray bytes = FileBytes(file);
        // Each line break, tab, NUL, U+202E and DEL becomes one space. Trace: "a\nb" gives "a b",
        // "\r\t" gives two spaces, NUL gives one, and U+202E followed by DEL gives two, which
        // yields "a b  c d  e.txt".
        EXPECT_EQ(bytes.count("a b  c d  e.txt"), 2) << file.toStdString(); // name, standard form
        // Every line break is a whole CR LF, and nothing else is a control character.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << file.toStdString();
        // The byte >= 0 test matters because char may be signed: GBK's multibyte bytes are 0x80
        // and above, so they read as negative and are not taken for control characters.
        EXPECT_FALSE(std::any_of(bytes.begin(), bytes.end(), [](char byte) {
            return (byte >= 0 && byte < 0x20 && byte != '\r' && byte != '\n') || byte == 0x7f;
        })) << file.toStdString();
    }
}

TEST_F(ExportTest, FileNamesCarryTheAccountAndTheForumSuffixes)
{
    // Even with an empty list, the export writes all three files.
    EXPECT_EQ(exportRows(), ExportOutcome::Written);
    EXPECT_EQ(folder.entries(), QStringList({PlainFile, ChromeFile, IeFile}));
}

struct UnwritableCase
{
    const char* name;
    QString blocked;    // the file that cannot be written
    bool atOpen;        // a folder of that name (else a file that takes no bytes)
    QString cause;      // how the message words the cause; %1: the folder's path
    bool earlierExport; // the files hold an earlier export's section
};

class UnwritableFileTest : public ExportTest, public ::testing::WithParamInterface<UnwritableCase>
{
};

// The three files are one unit: when one cannot be written, the others are as before: what
// the export made is gone, what was there holds the same bytes.
TEST_P(UnwritableFileTest, ReportsTheFileAndLeavesTheFilesAsTheyWere)
{
    const UnwritableCase& param = GetParam();
    appendTicked(ResolvedRow(QStringLiteral("中文.txt"), QStringLiteral("abc123")));
    // With an earlier export, all three files hold one section, and the blocked one is removed so
    // that a folder or link can take its name.
    if (param.earlierExport) {
        ASSERT_EQ(exportRows(), ExportOutcome::Written);
        QFile::remove(param.blocked);
    }
    // Only files that exist go into `before`; the final loop then expects a missing file to stay
    // missing and reads its bytes as empty.
    QHash<QString, QByteArray> before;
    for (const QString& file : {PlainFile, IeFile, ChromeFile}) {
        if (QFileInfo::exists(file))
            before.insert(file, FileBytes(file));
    }
    // A folder of that name makes opening fail. Otherwise the name becomes a symbolic link to
    // /dev/full, which opens but fails every write for lack of space; systems without it skip the
    // test.
    if (param.atOpen)
        ASSERT_TRUE(QDir().mkdir(param.blocked));
    else if (!QFile::link(QStringLiteral("/dev/full"), param.blocked))
        GTEST_SKIP() << "no /dev/full here";

    EXPECT_EQ(exportRows(), ExportOutcome::WriteFailed);

    ASSERT_EQ(desktop.messages.size(), 1);
    const RecordingDesktop::Message& message = desktop.messages[0];
    EXPECT_EQ(message.title, QStringLiteral("错误"));
    EXPECT_EQ(message.icon, Desktop::Icon::Warning);
    const QFileInfo blocked(param.blocked);
    // The message names the blocked file by its native absolute path and then gives the cause; the
    // full-device cause names the folder that holds the file.
    EXPECT_EQ(message.text,
              QStringLiteral("导出文件 %1 无法写入：%2\n本次导出没有写入任何文件。")
                  .arg(QDir::toNativeSeparators(blocked.absoluteFilePath()),
                       param.cause.arg(QDir::toNativeSeparators(blocked.absolutePath()))));
    for (const QString& file : {PlainFile, IeFile, ChromeFile}) {
        // The blocked name's state was set by the test itself, so only the other two files are
        // compared.
        if (file == param.blocked)
            continue;
        EXPECT_EQ(QFileInfo::exists(file), before.contains(file)) << file.toStdString();
        EXPECT_EQ(FileBytes(file), before.value(file)) << file.toStdString();
    }
}

// Each folder case blocks a file at open time and each full-device case blocks it at write time.
// The AfterAnExport cases check that bytes already present in the other files survive the failed
// append.
INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableFileTest,
    ::testing::Values(UnwritableCase{"PlainIsAFolder", PlainFile, true,
                                     QStringLiteral("那里已有一个同名的文件夹"), false},
                      UnwritableCase{"ForumIeIsAFolder", IeFile, true,
                                     QStringLiteral("那里已有一个同名的文件夹"), false},
                      UnwritableCase{"ForumIeIsAFolderAfterAnExport", IeFile, true,
                                     QStringLiteral("那里已有一个同名的文件夹"), true},
                      UnwritableCase{"ForumChromeDeviceIsFull", ChromeFile, false,
                                     QStringLiteral("磁盘已满：文件夹 %1 所在的磁盘没有剩余空间"),
                                     false},
                      UnwritableCase{"ForumChromeDeviceIsFullAfterAnExport", ChromeFile, false,
                                     QStringLiteral("磁盘已满：文件夹 %1 所在的磁盘没有剩余空间"),
                                     true}),
    CaseName());

// Lets files of the process grow to `bytes` at most; a write beyond is cut short.
class FileSizeLimit
{
public:
    // Saves both limits so the destructor can restore them. It ignores SIGXFSZ so that a write
    // past the limit fails with an error instead of ending the process, then lowers only the soft
    // limit and keeps the hard one.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the previous limits and signal handler, so that later tests can write files of any
    // size.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST_F(ExportTest, WriteCutShortLeavesNoPartOfTheSection)
{
    appendTicked(ResolvedRow(QStringLiteral("中文.txt"), QStringLiteral("abc123")));
    ASSERT_EQ(exportRows(), ExportOutcome::Written);
    const QByteArray plain = FileBytes(PlainFile);
    {
        // The limit applies to each file of the process: the plain file may grow by at most 10
        // bytes, fewer than one section, so the second append is cut short.
        FileSizeLimit limit(rlim_t(plain.size() + 10));
        EXPECT_EQ(exportRows(), ExportOutcome::WriteFailed);
    }
    // After the cut-short write, the plain file holds exactly its first section again, with none
    // of the partial bytes left in it.
    EXPECT_EQ(FileBytes(PlainFile), plain);
    ASSERT_EQ(desktop.messages.size(), 1);
    // Here the cause appears in parentheses after the words meaning "cannot be written", unlike
    // the folder and full-device messages.
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("：无法写入（")))
        << desktop.messages[0].text.toStdString();
}

struct AccountCase
{
    const char* name;
    QString account;
    bool usable;
};

class AccountTextTest : public ::testing::TestWithParam<AccountCase>
{
};

TEST_P(AccountTextTest, NamesExportFilesOnlyAsAPlainFileName)
{
    EXPECT_EQ(CanNameExportFiles(GetParam().account), GetParam().usable);
}

// Accepted: letters of any script, '@', a single dot, a space and emoji. Rejected: any "..", a
// slash or backslash, a drive colon, control characters (tab, line feed, DEL, U+0085) and the
// characters < > " | ? *.
INSTANTIATE_TEST_SUITE_P(
    Accounts, AccountTextTest,
    ::testing::Values(AccountCase{"Plain", QStringLiteral("tester"), true},
                      AccountCase{"Chinese", QStringLiteral("张三"), true},
                      AccountCase{"Mail", QStringLiteral("user@example.com"), true},
                      AccountCase{"OneDot", QStringLiteral("a.b"), true},
                      AccountCase{"Space", QStringLiteral("a b"), true},
                      AccountCase{"Emoji", QStringLiteral("😀"), true},
                      AccountCase{"ParentFolder", QStringLiteral("../x"), false},
                      AccountCase{"DotDotAlone", QStringLiteral(".."), false},
                      AccountCase{"DotDotInside", QStringLiteral("a..b"), false},
                      AccountCase{"Slash", QStringLiteral("a/b"), false},
                      AccountCase{"AbsolutePath", QStringLiteral("/tmp/x"), false},
                      AccountCase{"Backslash", QStringLiteral("a\\b"), false},
                      AccountCase{"DriveColon", QStringLiteral("C:x"), false},
                      AccountCase{"Tab", QStringLiteral("a\tb"), false},
                      AccountCase{"LineBreak", QStringLiteral("a\nb"), false},
                      AccountCase{"Delete", QStringLiteral("a\x7f"), false},
                      AccountCase{"NextLine", QStringLiteral("a\u0085b"), false},
                      AccountCase{"Less", QStringLiteral("a<b"), false},
                      AccountCase{"Greater", QStringLiteral("a>b"), false},
                      AccountCase{"Quote", QStringLiteral("a\"b"), false},
                      AccountCase{"Bar", QStringLiteral("a|b"), false},
                      AccountCase{"Question", QStringLiteral("a?b"), false},
                      AccountCase{"Star", QStringLiteral("a*b"), false}),
    CaseName());

TEST_F(ExportTest, UnusableAccountSendsNothingAndWritesNothing)
{
    appendTickedFile(DemoDriveIds::UnicomFirstFile);
    const QString account = QStringLiteral("../escaped");

    // The account is rejected before the rows are looked at, so the unresolved ticked row causes
    // no request.
    EXPECT_EQ(ExportTickedRows(rows, account), ExportOutcome::UnusableAccount);

    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_TRUE(folder.entries().isEmpty());
    // The rejected name must not reach the parent folder as a file either.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("../escaped.txt")));
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(
        desktop.messages[0].text.startsWith(QStringLiteral("账号不能用作导出文件名：") + account));
}

TEST_F(ExportTest, ProgressCountsThePagesToFetch)
{
    appendTickedFile(DemoDriveIds::UnicomFirstFile);
    appendTicked(ResolvedRow(QStringLiteral("a.txt"), QStringLiteral("pc1")));
    appendTickedFile(DemoDriveIds::TelecomFirstFile);
    appendFile(DemoDriveIds::ThreeButtonsFile); // not ticked
    // Three rows need pages: the resolved row costs nothing and the unticked row is not counted.
    appendTickedFile(DemoDriveIds::NoSha1File);
    RecordingProgress progress;

    EXPECT_EQ(exportRows(&progress), ExportOutcome::Written);

    QList<std::pair<int, int>> pages;
    for (const ExportCounts& counts : progress.reports) {
        // No folder is walked in a row export, so that count stays 0 in every report.
        EXPECT_EQ(counts.foldersWalked, 0);
        pages.append({counts.pagesFetched, counts.pagesToFetch});
    }
    // One report comes before any page is fetched, then one after each page, each carrying the
    // total of 3.
    const QList<std::pair<int, int>> expected = {{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(pages, expected);
}

TEST_F(ExportTest, OnePageToFetchShowsNoProgress)
{
    appendTickedFile(DemoDriveIds::UnicomFirstFile);
    appendTicked(ResolvedRow(QStringLiteral("a.txt"), QStringLiteral("pc1")));
    RecordingProgress progress;
    EXPECT_EQ(exportRows(&progress), ExportOutcome::Written);
    // With a single page to fetch, no report is made at all.
    EXPECT_TRUE(progress.reports.isEmpty());
}

TEST_F(ExportTest, CancelAbortsThePagesInFlightAndWritesNothing)
{
    const QList<int> ticked = {appendTickedFile(DemoDriveIds::UnicomFirstFile),
                               appendTickedFile(DemoDriveIds::TelecomFirstFile),
                               appendTickedFile(DemoDriveIds::ThreeButtonsFile)};
    // Each page is held back for a minute, so all three requests are still in flight when the
    // cancel arrives.
    service.setFault(DemoService::Endpoint::DownloadPage, {.delay = std::chrono::minutes(1)});
    RecordingProgress progress;
    // The timer can only fire because the export runs the event loop while it waits for the pages.
    QTimer::singleShot(std::chrono::milliseconds(100), [&] { progress.cancelToken().cancel(); });

    EXPECT_EQ(exportRows(&progress), ExportOutcome::Cancelled);

    // All three requests went out before the cancel; none of them resolved its row.
    EXPECT_EQ(downloadTargets().size(), 3);
    for (const int row : ticked)
        EXPECT_TRUE(IsUnresolved(rows.text(row, Column::StandardForm))) << row;
    EXPECT_TRUE(folder.entries().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

} // namespace
