/*
 * Exercises the main window's export features against the demo drive. Each test starts signed in
 * and inside the films folder. It picks rows by clicking, ticking or typing, then checks which
 * download pages were fetched, which files were written where, and what the window reported
 * through the status bar, messages, notifications or the recording desktop. Service faults set
 * with setFault slow the page fetches down. Single-shot timers that fire while an export is still
 * running then inspect the progress dialog, press Cancel or close the window. Export options are
 * set either directly with setExportOptions or through the folder export's own walk.
 */
#include "CaseName.h"
#include "DemoDrive.h"
#include "SmallDisk.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"
#include "app/ExportOptionsDialog.h"
#include "export/LinkResolution.h"
#include "text/GbkText.h"
#include "tour/WidgetDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

/** Signed in with the demo account, in the folder of films, whose download
 *  pages differ in SHA1s and buttons; the working folder is a fresh one. */
class WindowExportTest : public WindowFixture
{
protected:
    // The base setup must run first so the window exists before signing in and entering the films
    // folder.
    void SetUp() override
    {
        WindowFixture::SetUp();
        signInAndEnter({DemoDriveIds::MoviesName});
    }

    // Dereferenced at once, so fid must name a file of the sample drive.
    static const DemoFile& file(const char* fid)
    {
        return *DemoDrive::sample().file(QLatin1String(fid));
    }
    // Lists plain files only, so folders inside the working folder are not counted.
    QStringList exportFiles() const { return QDir(workingFolder.path()).entryList(QDir::Files); }

    WorkingFolder workingFolder;
};

// Column 4 holds the unresolved text at first. One click fetches one page, puts the SHA1 in front
// of that text and colours the cell ResolvedColour. It also fills Text10 with the pick code and
// Text11 with the URL of the page's second button.
TEST_F(WindowExportTest, RowClickResolvesTheSha1AndTheTelecomLink)
{
    const DemoFile& film = file(DemoDriveIds::UnicomFirstFile);
    QTreeWidgetItem* row = rowOfFile(DemoDriveIds::UnicomFirstFile);
    const QString unresolved = row->text(4);

    ClickRow(list(), row);

    EXPECT_EQ(downloadTargets().size(), 1);
    EXPECT_EQ(row->text(4), film.sha1 + unresolved);
    EXPECT_EQ(row->foreground(4).color(), ResolvedColour);
    EXPECT_EQ(text("Text10"), film.pickCode);
    EXPECT_EQ(text("Text11"), film.buttons.at(1).url);

    // A resolved row only shows its pick code and clears the link.
    ClickRow(list(), row);
    EXPECT_EQ(downloadTargets().size(), 1);
    EXPECT_EQ(text("Text10"), film.pickCode);
    EXPECT_EQ(text("Text11"), QString());
}

// Neither the row ticked nor the row clicked before (still selected) is fetched, and the link
// shown stays.
TEST_F(WindowExportTest, ClickOnATickBoxOnlyTicks)
{
    // A first click on another row leaves a link in Text11, so the test can see that ticking does
    // not replace it.
    ClickRow(list(), rowOfFile(DemoDriveIds::OnlyTelecomFile));
    const QString link = text("Text11");
    ASSERT_FALSE(link.isEmpty());
    forgetTraffic();

    QTreeWidgetItem* row = rowOfFile(DemoDriveIds::UnicomFirstFile);
    ClickTickBox(list(), row);
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    ClickTickBox(list(), row);
    EXPECT_EQ(row->checkState(0), Qt::Unchecked);
    EXPECT_EQ(downloadTargets().size(), 0);
    // A cell still starting with '#' marks the row as unresolved.
    EXPECT_TRUE(row->text(4).startsWith(u'#'));
    EXPECT_EQ(text("Text11"), link);
}

TEST_F(WindowExportTest, FetchButtonTakesTheLinkOfTheTypedPickCode)
{
    const DemoFile& film = file(DemoDriveIds::TelecomFirstFile);
    // The typed pick code alone drives the fetch. For this film the link taken is the first
    // button's URL, and the list row is left unresolved.
    control<QLineEdit>("Text10").setText(film.pickCode);
    control<QPushButton>("Command13").click();
    EXPECT_EQ(downloadTargets().size(), 1);
    EXPECT_EQ(text("Text11"), film.buttons.at(0).url);
    EXPECT_TRUE(rowOfFile(DemoDriveIds::TelecomFirstFile)->text(4).startsWith(u'#'));
}

TEST_F(WindowExportTest, LinkButtonsCopyAndOpenTheLink)
{
    ClickRow(list(), rowOfFile(DemoDriveIds::OnlyTelecomFile));
    const QString link = text("Text11");
    ASSERT_FALSE(link.isEmpty());
    // Between them the two buttons copy the link once and open it once, as the recording desktop
    // shows.
    control<QPushButton>("Command14").click();
    control<QPushButton>("Command15").click();
    EXPECT_EQ(desktop.clipboardTexts, QStringList{link});
    EXPECT_EQ(desktop.openedTargets, QStringList{link});
}

TEST_F(WindowExportTest, SelectAllTicksAndUnticksEveryRow)
{
    auto& selectAll = control<QCheckBox>("Check1");
    // One row is ticked beforehand, so the first click ticks every row from a mixed state and the
    // second unticks them all.
    ClickTickBox(list(), rowOfFile(DemoDriveIds::UnicomFirstFile));
    selectAll.click();
    for (int row = 0; row < list().topLevelItemCount(); ++row)
        EXPECT_EQ(list().topLevelItem(row)->checkState(0), Qt::Checked) << row;
    selectAll.click();
    for (int row = 0; row < list().topLevelItemCount(); ++row)
        EXPECT_EQ(list().topLevelItem(row)->checkState(0), Qt::Unchecked) << row;
}

TEST_F(WindowExportTest, ExportShowsItsProgressAndWritesTheThreeFiles)
{
    for (const char* fid : {DemoDriveIds::UnicomFirstFile, DemoDriveIds::TelecomFirstFile})
        ClickTickBox(list(), rowOfFile(fid));
    // A 300 ms delay per page keeps the export running when the timer fires at 150 ms.
    DemoService::Fault slow;
    slow.delay = 300ms;
    service.setFault(DemoService::Endpoint::DownloadPage, slow);
    QString shownProgress;
    bool windowTakesInput = true;
    // The lambda runs while the click below is still inside the export. windowTakesInput stays
    // true unless a visible progress dialog is present while both the client area and the menu bar
    // are disabled.
    QTimer::singleShot(150ms, window.get(), [&] {
        if (auto* dialog = window->findChild<QProgressDialog*>()) {
            shownProgress = dialog->labelText();
            windowTakesInput = !dialog->isVisible() || clientArea().isEnabled() ||
                               control<QWidget>("MenuBar").isEnabled();
        }
    });

    control<QPushButton>("Command16").click();

    // At 150 ms no page has arrived yet, so the label still reads "0 / 2".
    EXPECT_EQ(shownProgress, QStringLiteral("0 / 2"));
    EXPECT_FALSE(windowTakesInput);
    EXPECT_TRUE(clientArea().isEnabled());
    // After the export the client area accepts input again and the progress dialog no longer
    // exists.
    EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
    EXPECT_EQ(downloadTargets().size(), 2);
    // One export writes three files, and the plain one, demo.txt, carries each ticked film's SHA1.
    EXPECT_EQ(exportFiles().size(), 3);
    QFile plain(QDir(workingFolder.path()).filePath(QStringLiteral("demo.txt")));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray written = plain.readAll();
    for (const char* fid : {DemoDriveIds::UnicomFirstFile, DemoDriveIds::TelecomFirstFile})
        EXPECT_TRUE(written.contains(file(fid).sha1.toLatin1())) << fid;

    // "打开" opens the plain file just written.
    control<QPushButton>("Command17").click();
    EXPECT_EQ(desktop.openedTargets, QStringList{plain.fileName()});
}

TEST_F(WindowExportTest, CancelAbortsThePagesInFlightBeforeAnyFileIsWritten)
{
    const char* films[] = {DemoDriveIds::UnicomFirstFile, DemoDriveIds::TelecomFirstFile,
                           DemoDriveIds::ThreeButtonsFile};
    for (const char* fid : films)
        ClickTickBox(list(), rowOfFile(fid));
    DemoService::Fault slow;
    // A one-minute delay keeps every page pending, so Cancel always comes before any page arrives.
    slow.delay = 1min;
    service.setFault(DemoService::Endpoint::DownloadPage, slow);
    // The user presses Cancel while the pages are on their way.
    QTimer::singleShot(150ms, window.get(), [&] {
        if (auto* dialog = window->findChild<QProgressDialog*>())
            dialog->findChild<QPushButton*>()->click();
    });

    control<QPushButton>("Command16").click();

    // All three pages were requested before the cancel. Still no file is written and every row
    // stays unresolved.
    EXPECT_EQ(downloadTargets().size(), 3);
    EXPECT_TRUE(exportFiles().isEmpty());
    for (int row = 0; row < list().topLevelItemCount(); ++row)
        EXPECT_TRUE(list().topLevelItem(row)->text(4).startsWith(u'#')) << row;
}

// The export says in the status bar, not in a box, how many rows it wrote and where; the files
// go to the folder the export options name, and "打开" opens the plain one.
TEST_F(WindowExportTest, TickedExportGoesToTheExportFolderAndSaysWhatItWrote)
{
    QTemporaryDir exportFolder;
    // Options are set on the window directly instead of through the dialog.
    ExportOptions options;
    options.folder = exportFolder.path();
    window->setExportOptions(options);
    for (const char* fid : {DemoDriveIds::UnicomFirstFile, DemoDriveIds::TelecomFirstFile})
        ClickTickBox(list(), rowOfFile(fid));

    control<QPushButton>("Command16").click();

    EXPECT_TRUE(exportFiles().isEmpty()) << "nothing in the working folder";
    EXPECT_EQ(QDir(exportFolder.path()).entryList(QDir::Files).size(), 3);
    const QString plainFile = QDir(exportFolder.path()).filePath(QStringLiteral("demo.txt"));
    EXPECT_EQ(control<QStatusBar>("StatusBar").currentMessage(),
              QStringLiteral("已导出 2 行：") + QDir::toNativeSeparators(plainFile));
    EXPECT_TRUE(desktop.messages.isEmpty());
    // This export ends within the window's default notice delay, so it raises no notification.
    EXPECT_TRUE(desktop.notifications.isEmpty()) << "a quick export raises no notification";
    control<QPushButton>("Command17").click();
    EXPECT_EQ(desktop.openedTargets, QStringList{plainFile});
}

TEST_F(WindowExportTest, ExportWithoutATickedFileRowWritesTheHeadersAndSaysSo)
{
    control<QPushButton>("Command16").click();
    EXPECT_EQ(exportFiles().size(), 3);
    EXPECT_EQ(control<QStatusBar>("StatusBar").currentMessage(),
              QStringLiteral("没有勾选文件行，只写入了提取式的表头：") +
                  QDir::toNativeSeparators(QDir::current().absoluteFilePath("demo.txt")));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// An export that ran longer than the delay and ends while the window is not active raises a
// notification with its summary; one that ends in the active window does not.
TEST_F(WindowExportTest, LongExportEndingWhileTheUserIsElsewhereRaisesANotification)
{
    // A negative delay makes every export count as long. The window is not active at this point,
    // so both exports below notify.
    window->setExportNoticeDelay(std::chrono::milliseconds(-1)); // every export is long
    ClickTickBox(list(), rowOfFile(DemoDriveIds::UnicomFirstFile));
    control<QPushButton>("Command16").click();
    control<QPushButton>("CommandFolderExport").click();

    ASSERT_EQ(desktop.notifications.size(), 2);
    EXPECT_EQ(desktop.notifications[0].summary, QStringLiteral("导出选中文件"));
    EXPECT_TRUE(desktop.notifications[0].body.startsWith(QStringLiteral("已导出 1 行：")));
    EXPECT_EQ(desktop.notifications[1].summary, QStringLiteral("导出当前目录"));
    // The folder export writes 16 rows, one per file of the films folder. The status bar then
    // shows the same text as the last notification body.
    EXPECT_TRUE(desktop.notifications[1].body.startsWith(QStringLiteral("已导出 16 行：")));
    EXPECT_EQ(control<QStatusBar>("StatusBar").currentMessage(), desktop.notifications[1].body);

    // With the window active, a further export adds no notification.
    showActive();
    control<QPushButton>("Command16").click();
    EXPECT_EQ(desktop.notifications.size(), 2);
}

struct CloseCase
{
    const char* name;
    bool cancel; // the answer to the question
};

class CloseDuringExportTest : public WindowExportTest,
                              public ::testing::WithParamInterface<CloseCase>
{
};

// Closing the window while pages are fetched asks whether to cancel: yes stops the export, which
// writes nothing, and the window closes then; no lets it finish with the window open.
TEST_P(CloseDuringExportTest, AsksWhetherToCancel)
{
    showLaidOut();
    for (const char* fid : {DemoDriveIds::UnicomFirstFile, DemoDriveIds::TelecomFirstFile,
                            DemoDriveIds::ThreeButtonsFile})
        ClickTickBox(list(), rowOfFile(fid));
    DemoService::Fault slow;
    // Cancel uses a one-minute delay so the export is still fetching when the question is
    // answered; GoOn uses 300 ms so the export can finish.
    slow.delay = GetParam().cancel ? 1min : 300ms;
    service.setFault(DemoService::Endpoint::DownloadPage, slow);
    // The recording desktop gives this as its answer to the question the close raises.
    desktop.answer = GetParam().cancel;
    bool blockedByAModalDialog = true;
    QTimer::singleShot(150ms, window.get(), [&] {
        // At 150 ms no modal widget may be active, so the close request reaches the window while
        // the export runs.
        blockedByAModalDialog = QApplication::activeModalWidget() != nullptr;
        window->close();
    });

    control<QPushButton>("Command16").click();

    EXPECT_FALSE(blockedByAModalDialog);
    ASSERT_EQ(desktop.questions.size(), 1);
    EXPECT_TRUE(desktop.questions[0].text.contains(QStringLiteral("取消导出")));
    // Files are written only when the export goes on, and the window stays visible only then.
    EXPECT_EQ(exportFiles().isEmpty(), GetParam().cancel);
    EXPECT_EQ(window->isVisible(), !GetParam().cancel);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseDuringExportTest,
                         ::testing::Values(CloseCase{"Cancel", true}, CloseCase{"GoOn", false}),
                         CaseName());

TEST_F(WindowExportTest, FolderExportControlsSitBetweenTheExportButtonAndTheSharedBox)
{
    const auto& button = control<QPushButton>("CommandFolderExport");
    const auto& subfolders = control<QCheckBox>("CheckSubfolders");
    EXPECT_EQ(button.text(), QStringLiteral("导出当前目录"));
    EXPECT_EQ(subfolders.text(), QStringLiteral("含子目录"));
    EXPECT_FALSE(subfolders.isChecked());
    // The controls run left to right: Command16, the folder export button, the subfolder box, then
    // Check3, with the two buttons sharing a top edge.
    EXPECT_LE(control<QPushButton>("Command16").geometry().right(), button.geometry().left());
    EXPECT_LE(button.geometry().right(), subfolders.geometry().left());
    EXPECT_LE(subfolders.geometry().right(), control<QCheckBox>("Check3").geometry().left());
    EXPECT_EQ(button.geometry().top(), control<QPushButton>("Command16").geometry().top());
}

TEST_F(WindowExportTest, FolderExportWritesTheShownFolderAndResolvesItsRows)
{
    // A 200 ms page delay keeps the progress dialog up long enough for the 20 ms watcher to sample
    // its text.
    DemoService::Fault slow;
    slow.delay = 200ms;
    service.setFault(DemoService::Endpoint::DownloadPage, slow);
    // Every text the dialog shows while the pages are fetched, however fast the walk goes.
    QStringList shownProgress;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, window.get(), [&] {
        const auto* dialog = window->findChild<QProgressDialog*>();
        // Each distinct label is recorded once, so the list keeps every stage the dialog passed
        // through.
        if (dialog && dialog->isVisible() && !shownProgress.contains(dialog->labelText()))
            shownProgress.append(dialog->labelText());
    });
    watcher.start(20ms);

    control<QPushButton>("CommandFolderExport").click();
    watcher.stop();

    EXPECT_TRUE(std::any_of(shownProgress.cbegin(), shownProgress.cend(), [](const QString& shown) {
        return shown.startsWith(QStringLiteral("已遍历目录 1 个，找到文件 16 个"));
    })) << shownProgress.join(u'|').toStdString();
    EXPECT_EQ(exportFiles().size(), 3);
    // One page is fetched per file of the folder: 16 in all.
    EXPECT_EQ(downloadTargets().size(), 16);
    // The one message: the summary, whose button opens the files' folder.
    ASSERT_EQ(desktop.messages.size(), 1);
    const RecordingDesktop::Message& summary = desktop.messages.first();
    EXPECT_EQ(summary.title, QStringLiteral("导出完成"));
    EXPECT_TRUE(summary.text.startsWith(QStringLiteral("已写入 16 行。\n被筛选排除的文件：0 个\n"
                                                       "跳过的文件和目录：0 个\n")))
        << summary.text.toStdString();
    EXPECT_TRUE(summary.text.endsWith(
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("demo.txt")))));
    ASSERT_TRUE(summary.action);
    // The summary's action opens the folder holding the files, not the plain file itself.
    summary.action();
    EXPECT_EQ(desktop.openedTargets, QStringList{QDir::currentPath()});
    for (int row = 0; row < list().topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list().topLevelItem(row);
        // Column 5 holds the file's id. Only files whose demo entry has a SHA1 are expected to
        // show it at the start of column 4.
        const DemoFile& film = file(item->text(5).toLatin1().constData());
        if (!film.sha1.isEmpty()) {
            EXPECT_TRUE(item->text(4).startsWith(film.sha1)) << row;
        }
    }
}

// A folder export onto a full disk says so in one message and leaves the disk as it was: the
// file that was there keeps its bytes, the two it would have made are not there.
TEST_F(WindowExportTest, FolderExportOntoAFullDiskLeavesItAsItWas)
{
    // SmallDisk reports a problem when it cannot be prepared on this machine, and the test is
    // skipped then.
    SmallDisk disk;
    if (!disk.problem().isEmpty())
        GTEST_SKIP() << disk.problem().toStdString();
    const QString plainFile = QDir(disk.path()).filePath(QStringLiteral("demo.txt"));
    // The earlier bytes are written before the disk is filled, so they must survive the failed
    // export unchanged.
    const QByteArray earlier = "an earlier section\r\n";
    QFile plain(plainFile);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(earlier);
    plain.close();
    disk.fill();
    ExportOptions options;
    options.folder = disk.path();
    window->setExportOptions(options);

    control<QPushButton>("CommandFolderExport").click();

    // The plain file's section may fit in the page its earlier one left free; the file that
    // finds no room is named, and the plain file is cut back.
    ASSERT_EQ(desktop.messages.size(), 1);
    const QString shownDisk = QDir::toNativeSeparators(disk.path());
    const QString& text = desktop.messages.first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("导出文件 ") + shownDisk)) << text.toStdString();
    EXPECT_TRUE(
        text.endsWith(QStringLiteral(" 无法写入：磁盘已满：文件夹 %1 所在的磁盘没有剩余空间\n"
                                     "本次导出没有写入任何文件。")
                          .arg(shownDisk)))
        << text.toStdString();
    // The two other files the export would create are absent, and demo.txt holds exactly its
    // earlier bytes.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("demo.txt")});
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), earlier);
}

TEST_F(WindowExportTest, FolderExportRefusesAnAccountThatCannotNameTheFiles)
{
    // An account containing "/" is refused before any listing is requested or any file written,
    // with one message naming it.
    control<QLineEdit>("user").setText(QStringLiteral("a/b"));
    control<QPushButton>("CommandFolderExport").click();

    EXPECT_TRUE(exportFiles().isEmpty());
    EXPECT_TRUE(listingTargets().isEmpty());
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].text.startsWith(QStringLiteral("账号不能用作导出文件名：a/b")));
}

struct FolderMenuCase
{
    const char* name;
    const char* entry; // object name of the row menu's entry
    bool withSubfolders;
};

class FolderRowMenuTest : public WindowExportTest,
                          public ::testing::WithParamInterface<FolderMenuCase>
{
};

TEST_P(FolderRowMenuTest, ExportsThatFolder)
{
    control<QPushButton>("Command10").click();
    enterFolder(QString::fromUtf8(DemoDriveIds::DocumentsName));
    QTreeWidgetItem* work = nullptr;
    // The row is found by the id in column 5, not by its shown name.
    for (int row = 0; row < list().topLevelItemCount(); ++row) {
        if (list().topLevelItem(row)->text(5) == QLatin1String(DemoDriveIds::Work))
            work = list().topLevelItem(row);
    }
    ASSERT_NE(work, nullptr);

    RightClickRow(list(), work);
    auto& menu = control<QMenu>("RowMenu");
    ASSERT_TRUE(menu.isVisible());
    QStringList offered;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator())
            offered.append(action->text());
    }
    // A folder row's menu offers exactly these four visible entries, in this order, with
    // separators ignored.
    EXPECT_EQ(offered, QStringList({QStringLiteral("打开"), QStringLiteral("导出此目录"),
                                    QStringLiteral("导出此目录（含子目录）"),
                                    QStringLiteral("复制选中文件的提取式")}));
    // The entry is triggered by its object name, and the menu is closed afterwards.
    window->findChild<QAction*>(QLatin1String(GetParam().entry))->trigger();
    menu.close();

    QFile plain(QDir(workingFolder.path()).filePath(QStringLiteral("demo.txt")));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray bytes = plain.readAll();
    // The file inside the subfolder appears only when subfolders are included; the folder's own
    // file appears in both cases.
    EXPECT_EQ(bytes.contains(EncodeGbkText(QStringLiteral("2012 年度报告/年度总结.docx"))),
              GetParam().withSubfolders);
    EXPECT_TRUE(bytes.contains(EncodeGbkText(QStringLiteral("项目计划书.docx"))));
}

INSTANTIATE_TEST_SUITE_P(Entries, FolderRowMenuTest,
                         ::testing::Values(FolderMenuCase{"Alone", "ExportFolder", false},
                                           FolderMenuCase{"WithSubfolders",
                                                          "ExportFolderWithSubfolders", true}),
                         CaseName());

} // namespace
