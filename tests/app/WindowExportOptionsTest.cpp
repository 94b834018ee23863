/*
 * Drives the main window's export-options dialog through its menu action and checks what the
 * chosen options change. openOptions triggers the action and returns the visible dialog. The
 * static helpers reach the dialog's line edits, problem labels and OK button by object name. The
 * tests cover three things: the menu bar's place above an unchanged client area, values the dialog
 * refuses, and accepted options. Accepted options show on the action, come back when the dialog
 * reopens, and filter what a folder export fetches and where it writes.
 */
#include "CaseName.h"
#include "DemoDrive.h"
#include "DemoDriveIds.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"
#include "app/ExportOptionsDialog.h"
#include "text/GbkText.h"
#include "tour/WidgetDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Fixture for the export-options tests; every helper looks controls up by object name, so a
// renamed control makes its lookup fail.
class WindowExportOptionsTest : public WindowFixture
{
protected:
    QAction& optionsAction() const { return control<QAction>("CommandExportOptions"); }

    /** Chooses "导出选项…" and returns the dialog it opened. */
    ExportOptionsDialog& openOptions()
    {
        // A hidden dialog left over from an earlier opening is passed over because only a visible
        // one counts; if none is visible the test stops through qFatal.
        optionsAction().trigger();
        for (ExportOptionsDialog* dialog : window->findChildren<ExportOptionsDialog*>()) {
            if (dialog->isVisible())
                return *dialog;
        }
        qFatal("no export options dialog");
    }

    // The result is dereferenced straight away, so name must be the object name of a QLineEdit
    // inside the dialog.
    static QLineEdit& field(const ExportOptionsDialog& dialog, const char* name)
    {
        return *dialog.findChild<QLineEdit*>(QLatin1String(name));
    }
    // Each field's problem label is named after it with "Problem" appended, e.g. "MinSize" gives
    // "MinSizeProblem"; empty label text means the field is accepted.
    static QString problem(const ExportOptionsDialog& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(QLatin1String(name) + QStringLiteral("Problem"))->text();
    }
    static QPushButton& okButton(const ExportOptionsDialog& dialog)
    {
        return *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

    // Kept as a member so it lasts for the whole test; the dialog's default export folder is
    // expected to be QDir::currentPath.
    WorkingFolder workingFolder;
};

// The menu bar lies above the client area and the status bar below it: every control keeps its
// place in the client area, which keeps its size, and "导出选中文件" stays as it is.
TEST_F(WindowExportOptionsTest, MenuBarLiesAboveTheClientArea)
{
    // Geometry is only compared after the window has been laid out and shown.
    showLaidOut();
    const auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(&optionsAction()));
    EXPECT_EQ(optionsAction().text(), QStringLiteral("导出选项…"));
    // The client area starts exactly at the bar's height and keeps its 928 by 607 size, so the
    // window is taller by the bar and the status bar.
    EXPECT_EQ(clientArea().geometry(), QRect(0, bar->height(), 928, 607));
    EXPECT_EQ(window->size(),
              QSize(928, bar->height() + 607 + control<QWidget>("StatusBar").height()));
    // Mapped into window coordinates, so the field keeps its (40, 8) place in the client area,
    // pushed down by the bar's height.
    EXPECT_EQ(control<QWidget>("user").mapTo(window.get(), QPoint()),
              QPoint(40, 8 + bar->height()));
    // Geometry is relative to the parent, so an unchanged rectangle shows the button did not move
    // within the client area.
    EXPECT_EQ(control<QWidget>("Command16").geometry(), QRect(368, 8, 89, 17));
    EXPECT_EQ(control<QPushButton>("Command16").text(), QStringLiteral("导出选中文件"));
}

// One refused value. field is the line edit it is typed into; problemField names the label
// expected to hold the reason.
struct InvalidValueCase
{
    const char* name;
    const char* field;
    const char* value;
    const char* problemField; // where the reason shows
    const char* reason;       // part of it, naming the value
};

class InvalidValueTest : public WindowExportOptionsTest,
                         public ::testing::WithParamInterface<InvalidValueCase>
{
};

TEST_P(InvalidValueTest, IsRefusedWithTheReasonBesideItsField)
{
    ExportOptionsDialog& dialog = openOptions();
    EXPECT_EQ(field(dialog, "ExportFolder").text(), QDir::currentPath()) << "the working folder";
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("KeepGoing")->isChecked());
    EXPECT_EQ(dialog.findChild<QCheckBox*>("KeepGoing")->text(),
              QStringLiteral("跳过无法获取的文件"));
    ASSERT_TRUE(okButton(dialog).isEnabled());

    // Both MaxSize cases first set a minimum of 2G. With it, "1G" is below the minimum; "-5" is
    // still refused as not a size.
    if (QLatin1String(GetParam().problemField) == QLatin1String("MaxSize"))
        field(dialog, "MinSize").setText("2G");
    // The reason is expected as soon as the text changes, with nothing pressed, so validation
    // follows each edit.
    field(dialog, GetParam().field).setText(QString::fromUtf8(GetParam().value));
    EXPECT_TRUE(
        problem(dialog, GetParam().problemField).contains(QString::fromUtf8(GetParam().reason)))
        << problem(dialog, GetParam().problemField).toStdString();
    EXPECT_FALSE(okButton(dialog).isEnabled());

    // The folder field gets back an existing folder and the other fields are emptied. An empty
    // field must count as valid, because the label clears and OK is enabled again. For
    // MaxBelowMin, MinSize stays at 2G, which is valid alone.
    field(dialog, GetParam().field)
        .setText(GetParam().field == QLatin1String("ExportFolder") ? QDir::currentPath()
                                                                   : QString());
    EXPECT_TRUE(problem(dialog, GetParam().problemField).isEmpty());
    EXPECT_TRUE(okButton(dialog).isEnabled());
}

// Each reason quotes the offending value. The pattern "年[度" has an unclosed "[", and a lone "/" in
// the exclude list is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, InvalidValueTest,
    ::testing::Values(InvalidValueCase{"UnclosedClass", "IncludePatterns", "*.mkv; 年[度",
                                       "IncludePatterns", "“年[度”中的 [ 缺少对应的 ]"},
                      InvalidValueCase{"EmptyPattern", "ExcludePatterns", "临时/; /",
                                       "ExcludePatterns", "“/”"},
                      InvalidValueCase{"UnknownUnit", "MinSize", "12Q", "MinSize", "“12Q”不是大小"},
                      InvalidValueCase{"NegativeSize", "MaxSize", "-5", "MaxSize", "“-5”不是大小"},
                      InvalidValueCase{"MaxBelowMin", "MaxSize", "1G", "MaxSize", "小于最小值 2G"},
                      InvalidValueCase{"MissingFolder", "ExportFolder", "/no/such/folder",
                                       "ExportFolder", "文件夹不存在"}),
    CaseName());

// Accepted options show on the action, come back in the dialog, and steer the folder export:
// only the files kept are fetched and written, into the export folder.
TEST_F(WindowExportOptionsTest, FilterShowsOnTheActionAndSteersTheFolderExport)
{
    // The export folder differs from the working folder, so the test can tell where the files were
    // written.
    QTemporaryDir exportFolder;
    ExportOptionsDialog& dialog = openOptions();
    field(dialog, "IncludePatterns").setText("*.mkv; *.AVI");
    field(dialog, "ExcludePatterns").setText("titanic*");
    field(dialog, "MinSize").setText("1G");
    field(dialog, "ExportFolder").setText(exportFolder.path());
    dialog.findChild<QCheckBox*>("KeepGoing")->setChecked(true);
    okButton(dialog).click();

    // Accepted filters add "（已筛选）" to the action's text. The tooltip lists the include patterns,
    // exclude patterns and minimum joined by "；". Neither the folder nor KeepGoing appears in it.
    EXPECT_EQ(optionsAction().text(), QStringLiteral("导出选项（已筛选）…"));
    EXPECT_EQ(optionsAction().toolTip(),
              QStringLiteral("已筛选：只导出 *.mkv; *.AVI；不导出 titanic*；至少 1G"));
    // Reopening shows the values accepted last; reject then closes it without changing them.
    ExportOptionsDialog& again = openOptions();
    EXPECT_EQ(field(again, "IncludePatterns").text(), QStringLiteral("*.mkv; *.AVI"));
    EXPECT_EQ(field(again, "ExportFolder").text(), exportFolder.path());
    EXPECT_TRUE(again.findChild<QCheckBox*>("KeepGoing")->isChecked());
    again.reject();

    logInAsDemo();
    enterFolder(QString::fromUtf8(DemoDriveIds::MoviesName));
    // Earlier requests are dropped, so downloadTargets counts only the folder export's page
    // fetches.
    forgetTraffic();
    control<QPushButton>("CommandFolderExport").click();

    // Three pages are fetched. Matching ignores case: "The Matrix.MKV" is kept by "*.mkv", and
    // "Titanic.avi" is dropped by "titanic*" although its extension is in the include list.
    EXPECT_EQ(downloadTargets().size(), 3);
    EXPECT_TRUE(QDir(workingFolder.path()).entryList(QDir::Files).isEmpty());
    QFile plain(QDir(exportFolder.path()).filePath("demo.txt"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray written = plain.readAll();
    // File names are written GBK-encoded, so the expected names are encoded the same way before
    // searching the bytes.
    for (const char* kept : {"肖申克的救赎.mkv", "The Matrix.MKV", "阿甘正传.AVI"})
        EXPECT_TRUE(written.contains(EncodeGbkText(QString::fromUtf8(kept)))) << kept;
    for (const char* left : {"Titanic.avi", "霸王别姬.rmvb"})
        EXPECT_FALSE(written.contains(EncodeGbkText(QString::fromUtf8(left)))) << left;
}

} // namespace

// "只导出新文件" leaves out of both exports every file an earlier export of the account wrote,
// fetching no download page for it, and the summaries say how many.
TEST_F(WindowExportOptionsTest, OnlyNewFilesLeavesOutWhatTheAccountExportedBefore)
{
    // The first export writes the two ticked rows. Their pick codes are kept so the later fetches
    // can be checked against them.
    logInAsDemo();
    enterFolder(QString::fromUtf8(DemoDriveIds::MoviesName));
    QStringList sharedPickCodes;
    for (const char* fid : {DemoDriveIds::UnicomFirstFile, DemoDriveIds::TelecomFirstFile}) {
        ClickTickBox(list(), rowOfFile(fid));
        sharedPickCodes.append(DemoDrive::sample().file(QLatin1String(fid))->pickCode);
    }
    control<QPushButton>("Command16").click();
    ASSERT_EQ(control<QStatusBar>("StatusBar").currentMessage(),
              QStringLiteral("已导出 2 行：") +
                  QDir::toNativeSeparators(QDir::current().absoluteFilePath("demo.txt")));

    // OnlyNewFiles starts unchecked and, once accepted, is the only filter named in the tooltip.
    ExportOptionsDialog& dialog = openOptions();
    auto* onlyNew = dialog.findChild<QCheckBox*>("OnlyNewFiles");
    ASSERT_NE(onlyNew, nullptr);
    EXPECT_EQ(onlyNew->text(), QStringLiteral("只导出新文件"));
    EXPECT_FALSE(onlyNew->isChecked());
    onlyNew->setChecked(true);
    okButton(dialog).click();
    EXPECT_EQ(optionsAction().toolTip(), QStringLiteral("已筛选：只导出新文件"));

    // The same two rows again: both left out, nothing fetched.
    forgetTraffic();
    control<QPushButton>("Command16").click();
    // Both rows are left out, so zero rows are written and the suffix counts the two skipped
    // files.
    EXPECT_EQ(control<QStatusBar>("StatusBar").currentMessage(),
              QStringLiteral("已导出 0 行：") +
                  QDir::toNativeSeparators(QDir::current().absoluteFilePath("demo.txt")) +
                  QStringLiteral("（略过 2 个曾经导出过的文件）"));

    // Of the folder's 16 files, 14 are written. The 2 exported before are counted among the files
    // the filter excluded.
    control<QPushButton>("CommandFolderExport").click();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages.first().text.startsWith(
        QStringLiteral("已写入 14 行。\n被筛选排除的文件：2 个\n跳过的文件和目录：0 个\n"
                       "曾经导出过而略去的文件：2 个（计入被筛选排除的文件）\n")))
        << desktop.messages.first().text.toStdString();
    EXPECT_FALSE(downloadTargets().isEmpty());
    // No download page URL carries either recorded pick code, so the pages of the left-out files
    // were never requested.
    for (const QString& target : downloadTargets()) {
        for (const QString& pickCode : sharedPickCodes)
            EXPECT_FALSE(target.contains(pickCode)) << target.toStdString();
    }
}
