/*
 * Tests the context menu on listing rows, starting from an account signed in and inside the films
 * folder. File rows offer copying the pick code, the SHA1, the standard form and the download
 * link, or opening the link. These cases check what reaches the recorded clipboard or opened
 * targets and how many download pages are fetched. A fetch updates the row as a click would.
 * Folder rows offer only opening and the copy of the ticked rows, and that copy must match, byte
 * for byte in GBK, the plain file the export writes.
 */
#include "CaseName.h"
#include "DemoDrive.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"
#include "export/LinkResolution.h"
#include "text/GbkText.h"
#include "tour/WidgetDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

namespace {

/** Signed in with the demo account, in the folder of films. */
class WindowRowMenuTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!HasFatalFailure())
            signInAndEnter({DemoDriveIds::MoviesName});
    }

    // A missing entry stops the whole run with qFatal, because a reference has to be returned.
    QAction& entry(const char* name) const
    {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        if (!action)
            qFatal("the row menu has no entry %s", name);
        return *action;
    }
    /** Right-clicks `row` and chooses the menu entry `name`, which must be offered. */
    void choose(QTreeWidgetItem* row, const char* name)
    {
        RightClickRow(list(), row);
        auto& menu = control<QMenu>("RowMenu");
        ASSERT_TRUE(menu.isVisible());
        ASSERT_TRUE(entry(name).isVisible() && entry(name).isEnabled()) << name;
        entry(name).trigger();
        // Closing the menu after the trigger means each choose() starts from a closed menu.
        menu.close();
    }
};

struct FileEntryCase
{
    std::string name;
    const char* entry;
    // The number of download-page fetches the entry is expected to cause.
    int pageRequests;
    // The clipboard text or opened address the entry yields for the file.
    std::function<QString(const DemoFile&, const QString& unresolved)> expected;
    // Picks desktop.openedTargets instead of desktop.clipboardTexts as the place where the
    // expected text must appear.
    bool opens = false;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const FileEntryCase& entryCase, std::ostream* out)
{
    *out << entryCase.name;
}

// Only the pick code needs no page fetch; the SHA1, the standard form and the link all come from
// the download page.
const FileEntryCase fileEntryCases[] = {
    {"PickCode", "CopyPickCode", 0,
     [](const DemoFile& file, const QString&) { return file.pickCode; }},
    {"Sha1", "CopySha1", 1, [](const DemoFile& file, const QString&) { return file.sha1; }},
    {"StandardForm", "CopyStandardForm", 1,
     [](const DemoFile& file, const QString& unresolved) { return file.sha1 + unresolved; }},
    {"DownloadLink", "CopyDownloadLink", 1,
     [](const DemoFile& file, const QString&) { return file.buttons.at(1).url; }},
    {"OpenDownloadLink", "OpenDownloadLink", 1,
     [](const DemoFile& file, const QString&) { return file.buttons.at(1).url; }, true},
};

class FileEntryTest : public WindowRowMenuTest, public ::testing::WithParamInterface<FileEntryCase>
{
};

TEST_P(FileEntryTest, CopiesOrOpensThroughTheDesktop)
{
    const FileEntryCase& entryCase = GetParam();
    const DemoFile& film = *DemoDrive::sample().file(QLatin1String(DemoDriveIds::UnicomFirstFile));
    QTreeWidgetItem* row = rowOfFile(DemoDriveIds::UnicomFirstFile);
    // Read before the choice, because a fetch puts the SHA1 in front of this cell.
    const QString unresolved = row->text(4);

    choose(row, entryCase.entry);

    const QList<QString> expected{entryCase.expected(film, unresolved)};
    EXPECT_EQ(entryCase.opens ? desktop.openedTargets : desktop.clipboardTexts, expected);
    // Counts every download-page fetch made since the set-up.
    EXPECT_EQ(downloadTargets().size(), entryCase.pageRequests);
    // A fetch does what a click on the row does: SHA1 in front, the cell blue, the fields filled.
    if (entryCase.pageRequests > 0) {
        EXPECT_EQ(row->text(4), film.sha1 + unresolved);
        EXPECT_EQ(row->foreground(4).color(), ResolvedColour);
        EXPECT_EQ(control<QLineEdit>("Text10").text(), film.pickCode);
    }
    EXPECT_TRUE(desktop.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(RowMenu, FileEntryTest, ::testing::ValuesIn(fileEntryCases), CaseName());

// One fetch for both entries; the clipboard then gets the cell's first 40 characters, the length
// of a hex SHA1, and then the whole cell.
TEST_F(WindowRowMenuTest, ResolvedRowCopiesItsSha1WithoutAFetch)
{
    QTreeWidgetItem* row = rowOfFile(DemoDriveIds::TelecomFirstFile);
    choose(row, "CopySha1");
    choose(row, "CopyStandardForm");
    EXPECT_EQ(downloadTargets().size(), 1);
    EXPECT_EQ(desktop.clipboardTexts, QList<QString>({row->text(4).left(40), row->text(4)}));
}

TEST_F(WindowRowMenuTest, PageWithoutWhatIsWantedCopiesNothingAndSaysSo)
{
    choose(rowOfFile(DemoDriveIds::NoSha1File), "CopyStandardForm");
    EXPECT_TRUE(desktop.clipboardTexts.isEmpty());
    ASSERT_EQ(desktop.messages.size(), 1);
    // The title "提示" and a mention of SHA1 are all that is checked; the rest of the wording may
    // change.
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("SHA1")));
}

TEST_F(WindowRowMenuTest, FolderRowOffersOpenAndTheTickedCopyOnly)
{
    // Command10 leaves the films folder, so the folder row for the documents can be found.
    control<QPushButton>("Command10").click();
    // Folder rows are named with a leading "■", so the exact match needs the marker.
    const QList<QTreeWidgetItem*> folders = list().findItems(
        QStringLiteral("■") + QString::fromUtf8(DemoDriveIds::DocumentsName), Qt::MatchExactly, 0);
    ASSERT_EQ(folders.size(), 1);
    RightClickRow(list(), folders.first());
    for (const char* fileEntry :
         {"CopyPickCode", "CopySha1", "CopyStandardForm", "CopyDownloadLink", "OpenDownloadLink"})
        EXPECT_FALSE(entry(fileEntry).isVisible()) << fileEntry;
    EXPECT_TRUE(entry("CopyTickedExtraction").isVisible());
    EXPECT_FALSE(entry("CopyTickedExtraction").isEnabled()); // nothing ticked
    control<QMenu>("RowMenu").close();

    choose(folders.first(), "OpenFolder");
    // Opening the folder puts its id into Text3.
    EXPECT_EQ(control<QLineEdit>("Text3").text(), QLatin1String(DemoDriveIds::Documents));
}

TEST_F(WindowRowMenuTest, TickedCopyIsThePlainFilesSectionByteForByte)
{
    // The export writes into the working folder, and the plain file is read below through a
    // relative path while folder is alive.
    const WorkingFolder folder;
    rowOfFile(DemoDriveIds::UnicomFirstFile)->setCheckState(0, Qt::Checked);
    rowOfFile(DemoDriveIds::NoSha1File)->setCheckState(0, Qt::Checked);
    rowOfFile(DemoDriveIds::LowerCaseSha1File)->setCheckState(0, Qt::Checked);

    // The right-clicked row is not ticked itself; the copy covers the three ticked rows, one page
    // fetch each.
    choose(rowOfFile(DemoDriveIds::TelecomFirstFile), "CopyTickedExtraction");
    ASSERT_EQ(desktop.clipboardTexts.size(), 1);
    EXPECT_EQ(downloadTargets().size(), 3);
    // The export fetches again only the row whose page had no SHA1.
    control<QPushButton>("Command16").click();
    // One more fetch in the export: the row whose page had no SHA1 is fetched again.
    EXPECT_EQ(downloadTargets().size(), 4);

    QFile plain(DemoService::account() + QStringLiteral(".txt"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    // The clipboard text, encoded as GBK, must equal the file's bytes.
    EXPECT_EQ(EncodeGbkText(desktop.clipboardTexts.first()), plain.readAll());
}

} // namespace
