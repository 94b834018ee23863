/*
 * Checks the result actions for copying a link, opening a link and opening an account's plain
 * export file. Each test creates its own RecordingDesktop, which records clipboard texts, opened
 * targets and messages. The actions are not handed that desktop, so it must exist before they run.
 * An empty link or an empty account leaves no trace.
 */
#include "export/ResultActions.h"

#include "platform/RecordingDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(CopyLink, PutsTheLinkOnTheClipboard)
{
    RecordingDesktop desktop;
    CopyLink(QStringLiteral("http://cdn-ct.zorbel.example/files/abc/a.avi"));
    EXPECT_EQ(desktop.clipboardTexts,
              QList<QString>({QStringLiteral("http://cdn-ct.zorbel.example/files/abc/a.avi")}));
    // A successful copy raises no message.
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST(CopyLink, EmptyLinkLeavesTheClipboardAlone)
{
    RecordingDesktop desktop;
    CopyLink(QString());
    EXPECT_TRUE(desktop.clipboardTexts.isEmpty());
}

TEST(OpenLink, OpensTheLinkUnchanged)
{
    RecordingDesktop desktop;
    OpenLink(QStringLiteral("http://cdn-cu.zorbel.example/files/abc/%E4%B8%AD.avi"));
    // The empty link is ignored, so only the first target is recorded.
    OpenLink(QString());
    EXPECT_EQ(
        desktop.openedTargets,
        QList<QString>({QStringLiteral("http://cdn-cu.zorbel.example/files/abc/%E4%B8%AD.avi")}));
}

TEST(OpenPlainExportFile, OpensThePlainExportFileOfTheAccount)
{
    RecordingDesktop desktop;
    OpenPlainExportFile(QStringLiteral("张三"));
    // With no folder given, the target is the bare "<account>.txt"; the empty account adds
    // nothing.
    OpenPlainExportFile(QString());
    EXPECT_EQ(desktop.openedTargets, QList<QString>({QStringLiteral("张三.txt")}));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST(OpenPlainExportFile, OpensItInTheExportFolder)
{
    RecordingDesktop desktop;
    // The folder and the file name are joined with '/'.
    OpenPlainExportFile(QStringLiteral("张三"), QStringLiteral("/srv/导出"));
    EXPECT_EQ(desktop.openedTargets, QList<QString>({QStringLiteral("/srv/导出/张三.txt")}));
}

// Without a handler for the target, the user learns which one and finds it on the clipboard.
TEST(OpenTarget, WithoutAHandlerNamesTheTargetAndCopiesIt)
{
    RecordingDesktop desktop;
    // With opens false, the desktop reports failure. The target is still recorded as opened, then
    // copied, with one message.
    desktop.opens = false;
    const QString link = QStringLiteral("http://cdn-ct.zorbel.example/files/abc/a.avi");
    OpenLink(link);
    EXPECT_EQ(desktop.openedTargets, QList<QString>{link});
    EXPECT_EQ(desktop.clipboardTexts, QList<QString>{link});
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("无法打开"));
    EXPECT_EQ(
        desktop.messages[0].text,
        QStringLiteral("没有能打开 %1 的程序。\n它已复制到剪贴板，可以粘贴到别处打开。").arg(link));
}

TEST(OpenPlainExportFile, AccountThatCannotNameTheFilesOpensNothing)
{
    RecordingDesktop desktop;
    // An account name that climbs out of the folder opens nothing and raises a single error
    // message.
    OpenPlainExportFile(QStringLiteral("../../etc/passwd"));
    EXPECT_TRUE(desktop.openedTargets.isEmpty());
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("错误"));
}

} // namespace
