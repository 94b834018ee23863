/*
 * Walks the main window through a fixed sequence of steps with the demo service's sample account,
 * driving widgets found by object name as a user would. run passes each step to runStep. A step
 * records its unmet expectations through expect into m_stepFailures; runStep then saves a numbered
 * screenshot, prints those failures and counts the step as failed. The steps after login build on
 * each other's state: the folder entered, the page shown, the category chosen and the rows ticked
 * carry over into later steps. run reports success only when no step failed.
 */
#include "Tour.h"

#include "DemoDriveIds.h"
#include "WidgetDriver.h"
#include "app/ScreenFit.h"
#include "app/frmTest.h"
#include "browser/FileList.h"
#include "browser/ListingQuery.h"
#include "browser/ListingRequest.h"
#include "browser/ListingRows.h"
#include "browser/ListingState.h"
#include "export/ExtractionFiles.h"
#include "export/ExtractionFormat.h"
#include "export/LinkResolution.h"
#include "service/Session.h"
#include "service/SignIn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextStream>
#include <QTreeWidget>
#include <QWindow>

namespace {

// The demo service's sample account and the folders of its sample drive that
// the tour walks through.
const QString AccountName = QString::fromUtf8(DemoAccount::Name);
const QString AccountPassword = QString::fromUtf8(DemoAccount::Password);
const QString DocumentsFolder = QString::fromUtf8(DemoDriveIds::DocumentsName);
const QString PhotosFolder = QString::fromUtf8(DemoDriveIds::PhotosName);
constexpr int PhotosEntryCount = DemoDriveIds::PhotosEntryCount;
const QString MoviesFolder = QString::fromUtf8(DemoDriveIds::MoviesName);

constexpr int PageSize = ListingState::PageSize;
constexpr int NewestFirstChoice = 2; // the sort choice the window starts with
// How long the tour waits for a window manager to frame, move or maximise the window.
constexpr qint64 WindowManagerWait = 5000;

void print(const QString& line)
{
    // A new stream is made for each line, and Qt::endl flushes it, so every line is printed at
    // once.
    QTextStream out(stdout);
    out << line << Qt::endl;
}

QString rectText(const QRect& rect)
{
    // Example: a rectangle 800 wide and 600 high at (10, 20) prints as 800×600+10+20.
    return QStringLiteral("%1×%2+%3+%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

QString folderRowName(const QString& name)
{
    // Folder rows are named with FolderMarker in front of the name, so exact-match lookups must
    // add it.
    return FolderMarker + name;
}

// Handles events until `done` holds or the window manager's time is up; whether it holds.
template <class Condition> bool waitFor(Condition done)
{
    QElapsedTimer waited;
    waited.start();
    // Events are handled in slices of up to 20 ms, so the condition is checked again between
    // slices.
    while (!done() && waited.elapsed() < WindowManagerWait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Checked once more, so a condition that came true during the last slice counts.
    return done();
}

} // namespace

Tour::Tour(frmTest& window, const QString& directory)
    : m_window(window), m_directory(QDir(directory).absolutePath())
{
}

bool Tour::run()
{
    // Every step saves its screenshot in this folder, so the tour stops before the first step when
    // the folder cannot be made.
    if (!QDir().mkpath(m_directory)) {
        print(tr("tour: cannot create %1").arg(m_directory));
        return false;
    }
    runStep(QT_TR_NOOP("start-up"), &Tour::startUp);
    runStep(QT_TR_NOOP("wrong-password"), &Tour::wrongPassword);
    // Failures in the earlier steps are counted but do not stop the tour; only a failed login
    // does.
    if (runStep(QT_TR_NOOP("login"), &Tour::logIn))
        runSignedInSteps();
    else
        print(tr("tour: stopped, every further step needs a signed-in window"));
    print(tr("tour: %1 steps, %2 failed; screenshots in %3")
              .arg(m_stepNumber)
              .arg(m_failedSteps)
              .arg(m_directory));
    return m_failedSteps == 0;
}

void Tour::runSignedInSteps()
{
    runStep(QT_TR_NOOP("root-listing"), &Tour::rootListing);
    runStep(QT_TR_NOOP("enter-folder"), &Tour::enterFolder);
    runStep(QT_TR_NOOP("folder-of-95"), &Tour::bigFolder);
    runStep(QT_TR_NOOP("next-page"), &Tour::nextPage);
    runStep(QT_TR_NOOP("last-page"), &Tour::lastPage);
    runStep(QT_TR_NOOP("up"), &Tour::goUp);
    runStep(QT_TR_NOOP("shared-category"), &Tour::sharedCategory);
    runStep(QT_TR_NOOP("video-marking"), &Tour::videoMarking);
    runStep(QT_TR_NOOP("ticked-rows"), &Tour::tickRows);
    runStep(QT_TR_NOOP("row-click-link"), &Tour::resolveLink);
    runStep(QT_TR_NOOP("copy-link"), &Tour::copyLink);
    runStep(QT_TR_NOOP("export"), &Tour::exportTickedRows);
    runStep(QT_TR_NOOP("open-export"), &Tour::openExport);
    runStep(QT_TR_NOOP("maximised"), &Tour::maximise);
}

bool Tour::runStep(const char* name, Action action)
{
    // m_stepFailures belongs to one step and is cleared here, while m_failedSteps counts across
    // the whole run.
    ++m_stepNumber;
    m_stepFailures.clear();
    // The screenshot is named by the step's untranslated name, the printed line speaks the run's
    // language.
    const QString number = QStringLiteral("%1").arg(m_stepNumber, 2, 10, QLatin1Char('0'));
    print(tr("tour: %1-%2").arg(number, tr(name)));
    (this->*action)();
    // The screenshot is taken for failed steps too. A failed save is added to this step's
    // failures, because saveScreenshot reports through expect.
    saveScreenshot(QStringLiteral("%1-%2.png").arg(number, QLatin1String(name)));
    if (m_stepFailures.isEmpty())
        return true;
    ++m_failedSteps;
    for (const QString& failure : std::as_const(m_stepFailures))
        print(tr("  FAILED: %1").arg(failure));
    return false;
}

void Tour::saveScreenshot(const QString& fileName)
{
    // Pending events are handled first, so the grab shows the step's last changes.
    QApplication::processEvents();
    const QString path = QDir(m_directory).filePath(fileName);
    expect(m_window.grab().save(path), tr("screenshot saved to %1").arg(path));
}

void Tour::startUp()
{
    const auto* sort = m_window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    expect(sort->currentIndex() == NewestFirstChoice,
           tr("the sort choice shows %1").arg(sort->itemText(NewestFirstChoice)));
    // The fields are expected to hold a default-constructed ListingQuery's values, rather than
    // fixed text.
    const ListingQuery startQuery;
    expectText("Text12", startQuery.categoryCode);
    expectText("Text3", startQuery.folderId);
    expectText("Text2", startQuery.sortOrder);
    expectText("Text5", startQuery.offset);
    expectText("Text8", QStringLiteral("/0"));
    expect(SessionCookie().isEmpty(), tr("no session before login"));
    expect(list().topLevelItemCount() == 0, tr("the list is empty"));
    // A window manager frames the window a moment after it shows, and the window then fits its
    // frame in once more.
    waitFor([this] { return m_window.windowHandle() && m_window.windowHandle()->isExposed(); });
    waitFor([this] { return HasFrame(m_window); });
    const QRect area = m_window.screen()->availableGeometry();
    // Waiting for the frame to fit inside the available area gives the window time to move in
    // after the frame appears; the check below reads the settled geometry.
    waitFor([&] { return area.contains(m_window.frameGeometry()); });
    const QRect frame = m_window.frameGeometry();
    expect(area.contains(frame), tr("the window %1 lies inside the screen's available area %2")
                                     .arg(rectText(frame), rectText(area)));
}

void Tour::wrongPassword()
{
    // The password with a suffix must be refused: the last shown message must be the refusal text,
    // with no session and no rows.
    typeAndLogIn(AccountPassword + QStringLiteral("-wrong"));
    const QString refusal = LoginRefusedText();
    expect(!m_desktop.messages.isEmpty() && m_desktop.messages.constLast().text == refusal,
           tr("the refusal is shown"));
    expect(SessionCookie().isEmpty(), tr("still signed out"));
    expect(list().topLevelItemCount() == 0, tr("the list stays empty"));
}

void Tour::logIn()
{
    typeAndLogIn(AccountPassword);
    expect(SessionCookie().startsWith(QStringLiteral("OOFA=")), tr("signed in"));
    expect(list().topLevelItemCount() > 0, tr("the root folder is listed"));
}

void Tour::rootListing()
{
    // After the root listing, the path, offset and total count fields are checked, and Label2 must
    // show the number of rows.
    click("Command2");
    expectText("Text8", QStringLiteral("/0"));
    expectText("Text5", QStringLiteral("0"));
    expect(!textOf("Text6").isEmpty(), tr("the total count is shown"));
    expect(m_window.findChild<QLabel*>(QStringLiteral("Label2"))->text() ==
               QString::number(list().topLevelItemCount()),
           tr("the page item count matches the rows"));
    expect(rowNamed(folderRowName(DocumentsFolder)) != nullptr,
           tr("the folder %1 is listed").arg(DocumentsFolder));
}

void Tour::enterFolder()
{
    QTreeWidgetItem* row = rowNamed(folderRowName(DocumentsFolder));
    // The id is read while the row is still listed, because the path field must end in it
    // afterwards. A missing row leaves the id empty, and enterFolderNamed records the failure.
    const QString id = row ? row->text(ColumnIndex(Column::Id)) : QString();
    enterFolderNamed(DocumentsFolder);
    expectText("Text8", QStringLiteral("/0/") + id);
    expectText("Text7", QLatin1Char('/') + folderRowName(DocumentsFolder));
}

void Tour::bigFolder()
{
    click("Command10");
    enterFolderNamed(PhotosFolder);
    expectText("Text6", QString::number(PhotosEntryCount));
    expectText("Text5", QStringLiteral("0"));
    // The folder needs at least PageSize entries for a full first page, and nextPage needs twice
    // that.
    expect(list().topLevelItemCount() == PageSize, tr("a full page is listed"));
}

void Tour::nextPage()
{
    click("Command6");
    // The offset moves forward by one page.
    expectText("Text5", QString::number(PageSize));
    expect(list().topLevelItemCount() == PageSize, tr("a full page is listed"));
}

void Tour::lastPage()
{
    click("Command8");
    // The last page must start PageSize entries before the end, so it is a full page that ends at
    // the last entry, not the remainder after whole pages.
    expectText("Text5", QString::number(PhotosEntryCount - PageSize));
    expect(list().topLevelItemCount() == PageSize, tr("the last 30 entries are listed"));
}

void Tour::goUp()
{
    click("Command9");
    expectText("Text8", QStringLiteral("/0"));
    expectText("Text7", QString());
    expectText("Text5", QStringLiteral("0"));
    // Going up selects the folder just left: this exact row must be current, not merely some row
    // with that name.
    QTreeWidgetItem* left = rowNamed(folderRowName(PhotosFolder));
    expect(left != nullptr, tr("the root folder is listed again"));
    expect(left && list().currentItem() == left, tr("the folder just left is the current row"));
}

void Tour::sharedCategory()
{
    m_window.findChild<QRadioButton*>(QStringLiteral("Option6"))->click();
    expectText("Text12", CategoryCodeOf(CategoryOption::Shared));
    const int rows = list().topLevelItemCount();
    expect(rows > 0, tr("shared entries are listed"));
    for (int row = 0; row < rows; ++row) {
        // The cell holds the service's flag as data, in no run's language.
        expect(m_window.fileList().text(row, Column::Shared) == QString::fromUtf8(SharedText),
               tr("row %1 is shared").arg(row + 1));
    }
}

void Tour::videoMarking()
{
    m_window.findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    expectText("Text12", CategoryCodeOf(CategoryOption::MyDrive));
    enterFolderNamed(MoviesFolder);
    // With Check2 on, each name must be red exactly when IsVideoName accepts it, and at least one
    // name must be red.
    m_window.findChild<QCheckBox*>(QStringLiteral("Check2"))->click();
    const FileList& rows = m_window.fileList();
    int marked = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString name = rows.text(row, Column::Name);
        const bool red = rows.textColour(row, Column::Name) == QColor(Qt::red);
        expect(red == IsVideoName(name), (red ? tr("%1 is red") : tr("%1 is not red")).arg(name));
        marked += red ? 1 : 0;
    }
    expect(marked > 0, tr("some video names are marked"));
}

void Tour::tickRows()
{
    // Every other row from the first is ticked: rows 0, 2, 4 and so on, shown 1-based as rows 1,
    // 3, 5.
    for (int row = 0; row < list().topLevelItemCount(); row += 2)
        ClickTickBox(list(), list().topLevelItem(row));
    for (int row = 0; row < list().topLevelItemCount(); ++row) {
        // Each row is checked both ways, so an odd row that shows a tick fails too.
        expect(m_window.fileList().isTicked(row) == (row % 2 == 0),
               tr("row %1 shows its tick").arg(row + 1));
    }
}

void Tour::resolveLink()
{
    const FileList& rows = m_window.fileList();
    int unresolved = 0;
    // The link is resolved on the first unticked row, so this click leaves unchanged the count of
    // unresolved ticked rows that the export step compares.
    while (unresolved < rows.rowCount() && rows.isTicked(unresolved))
        ++unresolved;
    expect(unresolved < rows.rowCount(), tr("an unticked file row is listed"));
    // The failure is already recorded; with no such row there is nothing to click.
    if (unresolved == rows.rowCount())
        return;
    ClickRow(list(), list().topLevelItem(unresolved));
    expect(!textOf("Text11").isEmpty(), tr("a download link is shown"));
    // Text10 must show the clicked row's pick code.
    expectText("Text10", rows.text(unresolved, Column::PickCode));
    expect(!IsUnresolved(rows.text(unresolved, Column::StandardForm)),
           tr("the row's SHA1 is found"));
    expect(rows.textColour(unresolved, Column::StandardForm) == ResolvedColour,
           tr("the resolved cell is blue"));
    const auto* shownLink = m_window.findChild<QLabel*>(QStringLiteral("StatusLink"));
    expect(shownLink->text() == textOf("Text11"), tr("the status bar shows the link"));
}

void Tour::copyLink()
{
    click("Command14");
    // endsWith looks only at the latest clipboard text, so earlier copies do not matter.
    expect(m_desktop.clipboardTexts.endsWith(textOf("Text11")), tr("the link is on the clipboard"));
}

void Tour::exportTickedRows()
{
    // The tour folder is made the current folder before the export, and the export files are
    // checked there.
    QDir::setCurrent(m_directory);
    const int messagesBefore = int(m_desktop.messages.size());
    // The count is taken before the click, so the step passes when at least one ticked row gains
    // its SHA1, not only when all do.
    const int unresolvedBefore = unresolvedTickedRows();
    click("Command16");
    expect(m_desktop.messages.size() == messagesBefore, tr("no message is shown"));
    // A page without a SHA1 leaves its row unresolved; the others gain theirs.
    expect(unresolvedTickedRows() < unresolvedBefore,
           tr("ticked rows gain their SHA1s (%1 unresolved before, %2 after)")
               .arg(unresolvedBefore)
               .arg(unresolvedTickedRows()));
    // Each file in the account's extraction set must be non-empty; QFileInfo gives size 0 for a
    // missing file, so a file never written fails too.
    for (const ExtractionFile& file : ExtractionFileSet(AccountName)) {
        expect(QFileInfo(QDir(m_directory).filePath(file.fileName)).size() > 0,
               tr("%1 is written").arg(file.fileName));
    }
}

int Tour::unresolvedTickedRows() const
{
    const FileList& rows = m_window.fileList();
    int unresolved = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.isTicked(row) && IsUnresolved(rows.text(row, Column::StandardForm)))
            ++unresolved;
    }
    return unresolved;
}

void Tour::openExport()
{
    click("Command17");
    // The most recently opened target must be the account's plain export file.
    expect(m_desktop.openedTargets.endsWith(PlainExportFile(AccountName)),
           tr("the plain export file is opened"));
}

void Tour::maximise()
{
    const QWidget& clientArea = *m_window.findChild<QWidget*>(QStringLiteral("ClientArea"));
    const QSize before = list().size();
    // A window that fills the screen already has no room to grow.
    const QSize room = m_window.screen()->availableGeometry().size();
    // The list is expected to grow only when the frame is narrower and lower than the available
    // area.
    const bool canGrow = m_window.frameGeometry().width() < room.width() &&
                         m_window.frameGeometry().height() < room.height();
    m_window.showMaximized();
    // A window that can grow also waits for the list's size to change, so the geometry read below
    // is taken after the relayout.
    waitFor([&] { return m_window.isMaximized() && (!canGrow || list().size() != before); });
    expect(m_window.isMaximized(), tr("the window is maximised"));
    const QRect grown = list().geometry();
    // Both width and height must increase. Otherwise the step passes only when growth was not
    // possible and the size is unchanged.
    const bool grew = grown.width() > before.width() && grown.height() > before.height();
    expect(grew || (!canGrow && grown.size() == before), tr("the list grows from %1×%2 to %3×%4")
                                                             .arg(before.width())
                                                             .arg(before.height())
                                                             .arg(grown.width())
                                                             .arg(grown.height()));
    // It keeps its margins to the client area's right and bottom edges.
    expect(clientArea.width() - grown.right() == 8 && clientArea.height() - grown.bottom() == 7,
           tr("the list %1 reaches to the edges of the client area %2×%3")
               .arg(rectText(grown))
               .arg(clientArea.width())
               .arg(clientArea.height()));
}

void Tour::typeAndLogIn(const QString& password)
{
    m_window.findChild<QLineEdit*>(QStringLiteral("user"))->setText(AccountName);
    m_window.findChild<QLineEdit*>(QStringLiteral("pass"))->setText(password);
    click("Command11");
}

void Tour::enterFolderNamed(const QString& name)
{
    QTreeWidgetItem* row = rowNamed(folderRowName(name));
    expect(row != nullptr, tr("the folder %1 is listed").arg(name));
    // Only a found row is double-clicked, so a missing folder fails the step through the expect
    // above instead of going on with a null row.
    if (row)
        DoubleClickRow(list(), row);
}

void Tour::click(const char* buttonName)
{
    m_window.findChild<QPushButton*>(QLatin1String(buttonName))->click();
}

QString Tour::textOf(const char* fieldName) const
{
    return m_window.findChild<QLineEdit*>(QLatin1String(fieldName))->text();
}

QTreeWidget& Tour::list() const
{
    return *m_window.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
}

QTreeWidgetItem* Tour::rowNamed(const QString& name) const
{
    // Only exact matches in column 0 count; when several rows share the name, the first is used.
    const QList<QTreeWidgetItem*> found = list().findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

void Tour::expect(bool condition, const QString& what)
{
    // A failed expectation is recorded, not raised, so the step runs on and reports all its
    // failures together.
    if (!condition)
        m_stepFailures.append(what);
}

void Tour::expectText(const char* fieldName, const QString& expected)
{
    const QString actual = textOf(fieldName);
    // The failure text names the field and shows both the actual and the expected value.
    expect(actual == expected,
           tr("%1 is \"%2\" (expected \"%3\")").arg(QLatin1String(fieldName), actual, expected));
}
