/*
 * Tests how the window mirrors its state in the category menu and the status bar. The seven
 * category actions follow the option buttons in order, with Ctrl+1 to Ctrl+7. Selecting by action,
 * option, code, restored settings or shortcut keeps both sides checked together. The status bar
 * shows the page, the number of ticked rows, the category name and a clicked row's SHA1 and link
 * with copy and open buttons. Commands beyond the right edge are reachable from the menus.
 */
#include "DemoDrive.h"
#include "WindowFixture.h"
#include "app/WindowMemory.h"
#include "tour/WidgetDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using WindowStatusTest = WindowFixture;

// The options in their order, each with its action's shortcut.
const char* const Options[] = {"Option5", "Option1", "Option2", "Option3",
                               "Option4", "Option7", "Option6"};

TEST_F(WindowStatusTest, CategoryActionsMirrorTheOptionsInTheirOrder)
{
    const QList<QAction*> actions = control<QMenu>("CategoryMenu").actions();
    ASSERT_EQ(actions.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(Options[i]);
        const auto& option = control<QRadioButton>(Options[i]);
        EXPECT_EQ(actions[i]->objectName(), QLatin1String(Options[i]) + QStringLiteral("Action"));
        EXPECT_EQ(actions[i]->text(), option.text());
        // Qt::Key_1 + i steps through the digit keys 1 to 7.
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        EXPECT_TRUE(actions[i]->isCheckable());
        EXPECT_FALSE(actions[i]->isChecked()); // no option is selected at start-up
    }
}

// Each way of selecting a category shows in both places: the action selects its option, which
// runs its change handler; the option, selected by a click, by code or by memory, checks its
// action; Ctrl+digit triggers an action.
TEST_F(WindowStatusTest, CategoryActionsAndOptionsFollowEachOther)
{
    logInAsDemo();
    forgetTraffic();
    // Triggering the action runs the option's change handler, which sets Text12 to "30" and sends
    // exactly one listing request.
    control<QAction>("Option6Action").trigger();
    EXPECT_TRUE(control<QRadioButton>("Option6").isChecked());
    EXPECT_EQ(text("Text12"), QStringLiteral("30"));
    EXPECT_EQ(listingTargets().size(), 1);
    EXPECT_EQ(control<QLabel>("StatusCategory").text(), QStringLiteral("已分享"));

    // Selecting another option by code checks its action and unchecks the previous one.
    control<QRadioButton>("Option2").setChecked(true);
    EXPECT_TRUE(control<QAction>("Option2Action").isChecked());
    EXPECT_FALSE(control<QAction>("Option6Action").isChecked());

    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("window.ini"));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[listing]\ncategory=Option7\n");
    file.close();
    // A settings file at a chosen path holds only the listing category, so restore changes nothing
    // else.
    WindowMemory(*window, settings).restore();
    EXPECT_TRUE(control<QAction>("Option7Action").isChecked());
    EXPECT_EQ(control<QLabel>("StatusCategory").text(), QStringLiteral("最新"));

    // The window has to be shown and active before the Ctrl+1 shortcut can reach it.
    showActive();
    QTest::keyClick(&list(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(control<QRadioButton>("Option5").isChecked());
    EXPECT_TRUE(control<QAction>("Option5Action").isChecked());
    EXPECT_EQ(text("Text12"), QStringLiteral("1"));
}

TEST_F(WindowStatusTest, StatusBarShowsThePageAndTheTickedRows)
{
    const auto page = [this] { return control<QLabel>("StatusPage").text(); };
    const auto ticked = [this] { return control<QLabel>("StatusTickedRows").text(); };
    EXPECT_EQ(page(), QString()); // nothing listed yet
    EXPECT_EQ(ticked(), QStringLiteral("已勾选 0 行"));
    EXPECT_EQ(control<QLabel>("StatusCategory").text(), QStringLiteral("我的网盘"));

    signInAndEnter({DemoDriveIds::PhotosName});
    // The photos folder lists four pages; Command6 goes to the next page and Command8 to the last.
    EXPECT_EQ(page(), QStringLiteral("第 1/4 页"));
    control<QPushButton>("Command6").click();
    EXPECT_EQ(page(), QStringLiteral("第 2/4 页"));
    control<QPushButton>("Command8").click();
    EXPECT_EQ(page(), QStringLiteral("第 4/4 页"));

    ClickTickBox(list(), list().topLevelItem(0));
    ClickTickBox(list(), list().topLevelItem(3));
    EXPECT_EQ(ticked(), QStringLiteral("已勾选 2 行"));
    // Check1 ticks all 30 rows of the current page.
    control<QCheckBox>("Check1").click();
    EXPECT_EQ(ticked(), QStringLiteral("已勾选 30 行"));
    // Command5 goes back one page, from 4 to 3.
    control<QPushButton>("Command5").click(); // a new page comes unticked
    EXPECT_EQ(page(), QStringLiteral("第 3/4 页"));
    EXPECT_EQ(ticked(), QStringLiteral("已勾选 0 行"));
}

TEST_F(WindowStatusTest, RowClickShowsTheSha1AndTheLinkWithItsButtons)
{
    signInAndEnter({DemoDriveIds::MoviesName});
    const DemoFile& film = *DemoDrive::sample().file(QLatin1String(DemoDriveIds::OnlyTelecomFile));
    auto& copy = control<QToolButton>("StatusCopyLink");
    auto& open = control<QToolButton>("StatusOpenLink");
    // The link buttons stay hidden until a row has a link to show.
    EXPECT_TRUE(copy.isHidden());

    ClickRow(list(), rowOfFile(DemoDriveIds::OnlyTelecomFile));

    // The link shown in the status bar is the one the click put into Text11.
    const QString link = text("Text11");
    ASSERT_FALSE(link.isEmpty());
    EXPECT_EQ(control<QLabel>("StatusSha1").text(), QStringLiteral("SHA1 ") + film.sha1);
    EXPECT_EQ(control<QLabel>("StatusLink").text(), link);
    EXPECT_EQ(copy.text(), QStringLiteral("复制"));
    EXPECT_EQ(open.text(), QStringLiteral("打开"));
    EXPECT_FALSE(copy.isHidden());
    copy.click();
    open.click();
    EXPECT_EQ(desktop.clipboardTexts, QStringList{link});
    EXPECT_EQ(desktop.openedTargets, QStringList{link});

    // A resolved row shows its SHA1 and has no link: no buttons.
    ClickRow(list(), rowOfFile(DemoDriveIds::OnlyTelecomFile));
    EXPECT_EQ(control<QLabel>("StatusSha1").text(), QStringLiteral("SHA1 ") + film.sha1);
    EXPECT_TRUE(copy.isHidden());
}

// "打开" and "列宽", which lie beyond the window's right edge, are in the menus.
TEST_F(WindowStatusTest, MenusReachTheCommandsBeyondTheRightEdge)
{
    EXPECT_EQ(control<QAction>("Command17Action").text(), QStringLiteral("打开"));
    EXPECT_EQ(control<QAction>("Command2Action").text(), QStringLiteral("列宽"));
    control<QLineEdit>("user").setText(QStringLiteral("demo"));
    // Opens the file named after the account with ".txt", relative to the working folder.
    control<QAction>("Command17Action").trigger();
    EXPECT_EQ(desktop.openedTargets, QStringList{QStringLiteral("demo.txt")});
    // Narrowing the first column first shows that the action resets it.
    list().setColumnWidth(0, 10);
    control<QAction>("Command2Action").trigger();
    EXPECT_EQ(list().columnWidth(0), 200); // the empty list's fixed width
}

} // namespace
