/*
 * Checks each keyboard shortcut of the window through one parameterized test. Every KeyCase
 * arranges the window, puts the focus on a named control, sends one key combination and then
 * checks the result. Each case also expects that no desktop message was raised. The fixture signs
 * nothing in by itself; it only shows the window active, so each arrange step chooses the session
 * state and folder it needs. Helpers such as row, makeCurrent and atPhotoOffset let the table
 * entries stay short.
 */
#include "CaseName.h"
#include "DemoDrive.h"
#include "WindowFixture.h"
#include "service/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

/** Signed in, the window shown and active, so that keys reach it as a user's do. */
class WindowKeysTest : public WindowFixture
{
public:
    using WindowFixture::control;
    using WindowFixture::desktop;
    using WindowFixture::downloadTargets;
    using WindowFixture::listingTargets;

    using WindowFixture::list;
    using WindowFixture::signInAndEnter;
    using WindowFixture::text;

    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!HasFatalFailure())
            showActive();
    }

    QTreeWidgetItem* row(const QString& name) const
    {
        // The name must match column 0 exactly, so folder names need their ■ prefix, as in
        // PhotosRow.
        const QList<QTreeWidgetItem*> rows = list().findItems(name, Qt::MatchExactly, 0);
        // Zero or several matches abort the run, because a check against the wrong row would pass
        // or fail for the wrong reason.
        if (rows.size() != 1)
            qFatal("no single row %s", qPrintable(name));
        return rows.first();
    }
    void makeCurrent(const QString& name) const { list().setCurrentItem(row(name)); }
    // Both fields are filled and only the named one gets the focus, so the case shows that Return
    // in that very field signs in.
    void typeLogin(const char* field)
    {
        control<QLineEdit>("user").setText(DemoService::account());
        control<QLineEdit>("pass").setText(DemoService::password());
        control<QLineEdit>(field).setFocus();
    }
    void atPhotoOffset(const char* offset)
    {
        signInAndEnter({DemoDriveIds::PhotosName});
        // The offset is set after entering the folder and before forgetTraffic. A page turn then
        // starts from it, and the traffic of the entry is not counted.
        control<QLineEdit>("Text5").setText(QLatin1String(offset));
        forgetTraffic();
    }
    bool allTicked() const
    {
        for (int i = 0; i < list().topLevelItemCount(); ++i) {
            if (list().topLevelItem(i)->checkState(0) != Qt::Checked)
                return false;
        }
        // An empty list returns false, so a listing that failed to load cannot pass as all ticked.
        return list().topLevelItemCount() > 0;
    }
};

// One row of the shortcut table. The arrange step runs before the focus is set, and the check step
// runs after the key click.
struct KeyCase
{
    std::string name;
    const char* focus; // the control that has the focus when the key is pressed
    QKeyCombination key;
    std::function<void(WindowKeysTest&)> arrange;
    std::function<void(WindowKeysTest&)> check;
};

// googletest prints a parameter with PrintTo, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

const QString Readme = QStringLiteral("README.md");
// Folder rows are named with a ■ before the folder name, so these constants are the exact texts
// that row() looks up.
const QString PhotosRow = QStringLiteral("■") + QString::fromUtf8(DemoDriveIds::PhotosName);
const QString DocumentsRow = QStringLiteral("■") + QString::fromUtf8(DemoDriveIds::DocumentsName);
const QString WorkRow = QStringLiteral("■") + QString::fromUtf8(DemoDriveIds::WorkName);

const KeyCase keyCases[] = {
    {"ReturnInAccountLogsIn", "user", Qt::Key_Return,
     [](WindowKeysTest& t) { t.typeLogin("user"); },
     [](WindowKeysTest& t) {
         // A non-empty cookie together with listed rows shows that the Return key ran the whole
         // sign-in, not just a request.
         EXPECT_FALSE(SessionCookie().isEmpty());
         EXPECT_GT(t.list().topLevelItemCount(), 0);
     }},
    {"ReturnInPasswordLogsIn", "pass", Qt::Key_Enter,
     [](WindowKeysTest& t) { t.typeLogin("pass"); },
     [](WindowKeysTest&) { EXPECT_FALSE(SessionCookie().isEmpty()); }},
    {"ReturnOpensAFolderRow", "ListView1", Qt::Key_Return,
     [](WindowKeysTest& t) {
         t.signInAndEnter({});
         t.makeCurrent(PhotosRow);
     },
     [](WindowKeysTest& t) {
         // Text3 shows the id of the folder entered and Text6 its entry count, so Return acted
         // like a double-click on that row.
         EXPECT_EQ(t.text("Text3"), QLatin1String(DemoDriveIds::Photos));
         EXPECT_EQ(t.text("Text6"), QString::number(DemoDriveIds::PhotosEntryCount));
     }},
    {"ReturnOnAFileRowResolvesItAsAClick", "ListView1", Qt::Key_Return,
     [](WindowKeysTest& t) {
         t.signInAndEnter({DemoDriveIds::MoviesName});
         t.list().setCurrentItem(t.list().topLevelItem(0));
     },
     [](WindowKeysTest& t) {
         const QTreeWidgetItem* first = t.list().topLevelItem(0);
         // Text10 takes the clicked row's column 2. Column 4 no longer starting with '#' shows
         // that the row was resolved.
         EXPECT_EQ(t.text("Text10"), first->text(2));
         EXPECT_FALSE(first->text(4).startsWith(u'#'));
         EXPECT_EQ(t.text("Text3"), QLatin1String(DemoDriveIds::Movies));
     }},
    // After a folder opens or a page turns, the keys act on the first row at once.
    {"ReturnActsOnTheFirstRowOfAnEnteredFolder", "ListView1", Qt::Key_Return,
     [](WindowKeysTest& t) { t.signInAndEnter({DemoDriveIds::MoviesName}); },
     [](WindowKeysTest& t) {
         const QTreeWidgetItem* first = t.list().topLevelItem(0);
         EXPECT_EQ(t.text("Text10"), first->text(2));
         // Exactly one download target means the key resolved only the first row, the one made
         // current when the folder opened.
         EXPECT_EQ(t.downloadTargets().size(), 1);
     }},
    {"SpaceTicksTheFirstRowAfterAPageTurn", "ListView1", Qt::Key_Space,
     [](WindowKeysTest& t) {
         t.atPhotoOffset("0");
         t.list().setFocus();
         // Sent inside arrange, so an ASSERT here that fails stops the test before the key under
         // test is sent. Each page turn moves the offset by 30, from 0 to 30.
         QTest::keyClick(&t.list(), Qt::Key_PageDown, Qt::ControlModifier);
         ASSERT_EQ(t.text("Text5"), QStringLiteral("30"));
     },
     [](WindowKeysTest& t) {
         EXPECT_EQ(t.list().topLevelItem(0)->checkState(0), Qt::Checked);
         // An empty download list shows that the tick came from the page being selected, with no
         // resolving request behind it.
         EXPECT_TRUE(t.downloadTargets().isEmpty()); // selected by the page, not clicked
     }},
    {"BackspaceGoesUp", "ListView1", Qt::Key_Backspace,
     [](WindowKeysTest& t) {
         t.signInAndEnter({DemoDriveIds::DocumentsName, DemoDriveIds::WorkName});
     },
     [](WindowKeysTest& t) {
         EXPECT_EQ(t.text("Text8"), QStringLiteral("/0/") + QLatin1String(DemoDriveIds::Documents));
         // After going up, the current row is the folder just left, so Return would enter it
         // again.
         EXPECT_EQ(t.list().currentItem(), t.row(WorkRow)); // the folder just left
     }},
    {"AltUpGoesUp", "ListView1", Qt::ALT | Qt::Key_Up,
     [](WindowKeysTest& t) { t.signInAndEnter({DemoDriveIds::DocumentsName}); },
     [](WindowKeysTest& t) {
         EXPECT_EQ(t.text("Text8"), QStringLiteral("/0"));
         // Alt+Up from one level deep lands at /0 with the Documents row current.
         EXPECT_EQ(t.list().currentItem(), t.row(DocumentsRow));
     }},
    {"AltHomeGoesToTheRoot", "ListView1", Qt::ALT | Qt::Key_Home,
     [](WindowKeysTest& t) {
         t.signInAndEnter({DemoDriveIds::DocumentsName, DemoDriveIds::WorkName});
     },
     [](WindowKeysTest& t) {
         EXPECT_EQ(t.text("Text8"), QStringLiteral("/0"));
         // A single listing shows that Alt+Home jumps straight to the root instead of climbing one
         // level per request.
         EXPECT_EQ(t.listingTargets().size(), 1);
     }},
    {"CtrlPageDownTurnsToTheNextPage", "ListView1", Qt::CTRL | Qt::Key_PageDown,
     [](WindowKeysTest& t) { t.atPhotoOffset("0"); },
     [](WindowKeysTest& t) { EXPECT_EQ(t.text("Text5"), QStringLiteral("30")); }},
    {"CtrlPageUpTurnsToThePreviousPage", "ListView1", Qt::CTRL | Qt::Key_PageUp,
     [](WindowKeysTest& t) { t.atPhotoOffset("60"); },
     [](WindowKeysTest& t) { EXPECT_EQ(t.text("Text5"), QStringLiteral("30")); }},
    {"CtrlShiftPageDownTurnsToTheLastPage", "ListView1", Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown,
     [](WindowKeysTest& t) { t.atPhotoOffset("0"); },
     [](WindowKeysTest& t) { EXPECT_EQ(t.text("Text5"), QStringLiteral("65")); }},
    {"CtrlShiftPageUpTurnsToTheFirstPage", "ListView1", Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp,
     [](WindowKeysTest& t) { t.atPhotoOffset("60"); },
     [](WindowKeysTest& t) { EXPECT_EQ(t.text("Text5"), QStringLiteral("0")); }},
    {"F5ShowsTheSameAnswerAfresh", "ListView1", Qt::Key_F5,
     [](WindowKeysTest& t) {
         t.signInAndEnter({});
         t.row(Readme)->setCheckState(0, Qt::Checked);
     },
     [](WindowKeysTest& t) {
         EXPECT_EQ(t.listingTargets().size(), 1);
         // The tick set before F5 is gone, so the rows were rebuilt from a new listing rather than
         // repainted.
         EXPECT_EQ(t.row(Readme)->checkState(0), Qt::Unchecked); // rows built anew
     }},
    {"SpaceTicksTheCurrentRow", "ListView1", Qt::Key_Space,
     [](WindowKeysTest& t) {
         t.signInAndEnter({});
         t.makeCurrent(Readme);
     },
     [](WindowKeysTest& t) { EXPECT_EQ(t.row(Readme)->checkState(0), Qt::Checked); }},
    {"SpaceUnticksATickedRow", "ListView1", Qt::Key_Space,
     [](WindowKeysTest& t) {
         t.signInAndEnter({});
         t.makeCurrent(Readme);
         t.row(Readme)->setCheckState(0, Qt::Checked);
     },
     [](WindowKeysTest& t) { EXPECT_EQ(t.row(Readme)->checkState(0), Qt::Unchecked); }},
    {"CtrlATicksEveryRowAsSelectAll", "ListView1", Qt::CTRL | Qt::Key_A,
     [](WindowKeysTest& t) { t.signInAndEnter({}); },
     [](WindowKeysTest& t) {
         // Ctrl+A ticks every row and also sets Check1, just as the select-all box does.
         EXPECT_TRUE(t.allTicked());
         EXPECT_TRUE(t.control<QCheckBox>("Check1").isChecked());
     }},
    {"CtrlAAgainTicksRowsUntickedSince", "ListView1", Qt::CTRL | Qt::Key_A,
     [](WindowKeysTest& t) {
         t.signInAndEnter({});
         // Check1 is already set and one row is unticked afterwards. Ctrl+A must still tick that
         // row rather than act as a toggle on Check1.
         t.control<QCheckBox>("Check1").setChecked(true);
         t.row(Readme)->setCheckState(0, Qt::Unchecked);
     },
     [](WindowKeysTest& t) { EXPECT_TRUE(t.allTicked()); }},
    {"CtrlCCopiesTheCurrentRowsStandardFormResolved", "ListView1", Qt::CTRL | Qt::Key_C,
     [](WindowKeysTest& t) {
         t.signInAndEnter({DemoDriveIds::MoviesName});
         t.list().setCurrentItem(t.list().topLevelItem(0));
     },
     [](WindowKeysTest& t) {
         // Column 4 holds the row's standard form. Once resolved, it has no leading '#', and that
         // text is what must reach the clipboard.
         const QString standardForm = t.list().topLevelItem(0)->text(4);
         EXPECT_FALSE(standardForm.startsWith(u'#'));
         // The clipboard must hold exactly one text, so no earlier or partial copy was made.
         EXPECT_EQ(t.desktop.clipboardTexts, QList<QString>{standardForm});
     }},
};

// Joins the shown, active fixture with the KeyCase parameter that googletest supplies to each
// instance.
class ShortcutTest : public WindowKeysTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(ShortcutTest, KeyReachesItsAction)
{
    const KeyCase& keyCase = GetParam();
    keyCase.arrange(*this);
    // An ASSERT inside the arrange lambda returns only from the lambda, so the test stops here on
    // such a failure.
    if (HasFatalFailure())
        return;
    QWidget& focus = control<QWidget>(keyCase.focus);
    focus.setFocus();
    // Confirms the focus really moved, because an inactive window or a disabled control would send
    // the key elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), &focus);
    // Splits the combination into key and modifiers, because QTest::keyClick takes them apart.
    QTest::keyClick(&focus, keyCase.key.key(), keyCase.key.keyboardModifiers());
    keyCase.check(*this);
    // A message box would mean the key led to an error, even if the check step passed.
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// CaseName turns each KeyCase into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Window, ShortcutTest, ::testing::ValuesIn(keyCases), CaseName());

} // namespace
