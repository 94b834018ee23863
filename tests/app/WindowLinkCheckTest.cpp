/*
 * Tests the link-check dialog, opened either from a menu action or by dropping link files on the
 * window. Each test writes a link file into a temporary folder and starts the check. It then reads
 * the dialog's widgets by object name through part. The dialog must exist before part is called:
 * part aborts the run when the dialog or the named widget is absent.
 */
#include "DemoDrive.h"
#include "TextFile.h"
#include "WindowFixture.h"
#include "links/LinkReader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>

namespace {

// Used as a link that must find no file: its line ends up among the missing rows, with an empty
// drive path.
const QString StrangeSha1 = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");

class WindowLinkCheckTest : public WindowFixture
{
protected:
    // Uses EXPECT rather than ASSERT, so a write that fails returns an empty path and the test
    // goes on to fail where the file is read.
    QString linkFile(const QString& name, const QString& text)
    {
        const QString path = WriteUtf8File(folder.filePath(name), text);
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }

    template <class Widget> Widget& part(const char* name) const
    {
        // The dialog is searched among the window's children each time, so part works only once
        // the check has opened it.
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("LinkCheckDialog"));
        if (!dialog)
            qFatal("no LinkCheckDialog");
        auto* found = dialog->findChild<Widget*>(QLatin1String(name));
        if (!found)
            qFatal("the check dialog has no %s", name);
        return *found;
    }

    // Picks `file` in the file dialog and accepts it.
    static void pick(QFileDialog& dialog, const QString& file)
    {
        dialog.selectFile(file);
        static_cast<QDialog&>(dialog).accept(); // QFileDialog hides it
    }

    QStringList visibleStates() const
    {
        // A row hidden by the state filter is left out. The result therefore shows what the filter
        // lets through.
        const auto& links = part<QTreeWidget>("CheckedLinks");
        QStringList states;
        for (int i = 0; i < links.topLevelItemCount(); ++i) {
            if (!links.topLevelItem(i)->isHidden())
                states.append(links.topLevelItem(i)->text(0));
        }
        return states;
    }

    // The temporary folder holds both the written link files and the saved missing list. It is
    // removed together with the fixture.
    QTemporaryDir folder;
};

// Picked from the menu and checked with the subfolders: the found link shows its drive path, the
// filter shows one state, and the missing links are copied and saved in the layout chosen.
TEST_F(WindowLinkCheckTest, MenuChecksTheFolderAndKeepsTheMissingLinks)
{
    signInAndEnter({DemoDriveIds::DocumentsName});
    // Subfolders must be searched, because the report lies in Work/Report below Documents, as the
    // expected drive path shows.
    control<QCheckBox>("CheckSubfolders").setChecked(true);
    const DemoFile& report = *DemoDrive::sample().filesIn(DemoDriveIds::Report).first();
    // Three lines are written: the report's sha1 and size under a new name, an unknown sha1 with
    // size 1, and a line whose size "x" is refused rather than listed.
    const QString links =
        linkFile("links.txt", QStringLiteral("%1#%2#renamed.docx\n%3#1#缺少 #1.txt\n%3#x#refused\n")
                                  .arg(report.sha1)
                                  .arg(report.size)
                                  .arg(StrangeSha1));

    control<QAction>("CommandCheckLinks").trigger();
    pick(control<QFileDialog>("LinkFilesPicker"), links);

    const auto& list = part<QTreeWidget>("CheckedLinks");
    // Only the two readable links become rows. The refused third line shows up only in the
    // summary.
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->text(1), "renamed.docx");
    EXPECT_EQ(list.topLevelItem(0)->text(2),
              QStringLiteral("%1/%2/%3")
                  .arg(DemoDriveIds::WorkName, DemoDriveIds::ReportName, report.name));
    EXPECT_EQ(list.topLevelItem(1)->text(2), QString());
    EXPECT_TRUE(part<QLabel>("CheckSummary").text().contains("另有 1 行"))
        << part<QLabel>("CheckSummary").text().toStdString();

    auto& filter = part<QComboBox>("CheckStateFilter");
    // Index 2 shows only the missing row, index 1 only the found one, and index 0 both.
    filter.setCurrentIndex(2);
    EXPECT_EQ(visibleStates(), QStringList{list.topLevelItem(1)->text(0)});
    filter.setCurrentIndex(1);
    EXPECT_EQ(visibleStates(), QStringList{list.topLevelItem(0)->text(0)});
    filter.setCurrentIndex(0);
    EXPECT_EQ(visibleStates().size(), 2);

    part<QComboBox>("MissingFormat").setCurrentIndex(0);
    part<QPushButton>("CopyMissing").click();
    ASSERT_FALSE(desktop.clipboardTexts.isEmpty());
    // Layout 0 copies the standard form of each missing link, one per line with a trailing
    // newline.
    EXPECT_EQ(desktop.clipboardTexts.last(), StrangeSha1 + "#1#缺少 #1.txt\n");

    // The forum layout is GBK; read back, it holds the missing link alone.
    part<QComboBox>("MissingFormat").setCurrentIndex(2);
    part<QPushButton>("SaveMissing").click();
    const QString saved = folder.filePath("missing.txt");
    pick(part<QFileDialog>("SaveMissingFile"), saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.isValidUtf8());
    // Reading the saved bytes back through ReadLinkBytes shows the file is still a valid link list
    // in the GBK layout.
    const LinkReading reading = ReadLinkBytes(bytes, saved);
    ASSERT_EQ(reading.links.size(), 1);
    EXPECT_EQ(StandardForm(reading.links[0]), StrangeSha1 + "#1#缺少 #1.txt");
    EXPECT_TRUE(reading.refused.isEmpty());
}

// Dropped link files are checked as picked ones; signed out, a drop says why and sends nothing.
TEST_F(WindowLinkCheckTest, DroppedFilesAreChecked)
{
    const DemoFile& movie = *DemoDrive::sample().filesIn(DemoDriveIds::Movies).first();
    const QString links =
        linkFile("drop.txt", QStringLiteral("%1#%2#film\n").arg(movie.sha1).arg(movie.size));
    // An ASSERT inside this lambda returns only from the lambda, so a refused drag entry leaves
    // the drop unsent without ending the test.
    const auto drop = [&] {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(links)});
        // A drop reaches the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    };

    drop();
    // Signed out, the drop raises one message, opens no dialog and sends no request.
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(window->findChild<QDialog*>(QStringLiteral("LinkCheckDialog")), nullptr);
    EXPECT_TRUE(listingTargets().isEmpty());
    EXPECT_TRUE(downloadTargets().isEmpty());

    signInAndEnter({DemoDriveIds::MoviesName});
    drop();
    const auto& list = part<QTreeWidget>("CheckedLinks");
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(2), movie.name);
    const QList<const DemoFile*> movies = DemoDrive::sample().filesIn(DemoDriveIds::Movies);
    // The candidates for a link are the files of its size. Counting them gives the number of
    // downloads to expect.
    const auto sameSize = std::count_if(movies.begin(), movies.end(), [&](const DemoFile* file) {
        return file->size == movie.size;
    });
    // At least one movie must differ in size, or matching by size could not be told apart from
    // fetching every file.
    ASSERT_LT(sameSize, movies.size());
    EXPECT_EQ(downloadTargets().size(), sameSize) << "only the files of the link's size";
}

} // namespace
