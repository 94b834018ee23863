/*
 * Drives a signed-in main window against the demo service and checks which listing requests each
 * control sends and what the fields show afterwards. It covers the sort choice, the shared-only
 * box, the category options, paging, entering and leaving folders, video marking and the parse
 * button. SetUp logs in and then forgets the traffic, so listingTargets, in request order, holds
 * only what each test's own actions cause.
 */
#include "WindowFixture.h"
#include "browser/ListingRows.h"
#include "tour/WidgetDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

class WindowBrowsingTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        logInAsDemo();
        // The login's own listing is dropped here; otherwise every count below would be one
        // higher.
        forgetTraffic();
    }

    QString text(const char* field) const { return control<QLineEdit>(field).text(); }
    void click(const char* button) { control<QPushButton>(button).click(); }
};

TEST_F(WindowBrowsingTest, SortChoiceRunsOncePerSelection)
{
    auto& sort = control<QComboBox>("Combo1");
    // From the start-up index 2, Down selects index 3, which sorts by time ascending: one listing
    // with asc=1, and Text2 shows the same sort parameter.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&sort, &down);
    ASSERT_EQ(sort.currentIndex(), 3);
    ASSERT_EQ(listingTargets().size(), 1);
    EXPECT_TRUE(listingTargets().constLast().contains(QStringLiteral("&o=user_ptime&asc=1&")));
    EXPECT_EQ(text("Text2"), QStringLiteral("user_ptime&asc=1"));

    // Choosing the entry already shown lists again, once.
    emit sort.activated(3);
    EXPECT_EQ(listingTargets().size(), 2);

    // A change by code, with no activation, also lists: index 4 sorts by file size descending,
    // asc=0.
    sort.setCurrentIndex(4);
    ASSERT_EQ(listingTargets().size(), 3);
    EXPECT_TRUE(listingTargets().constLast().contains(QStringLiteral("&o=file_size&asc=0&")));
}

TEST_F(WindowBrowsingTest, StartUpRunsTheSortChoiceOnce)
{
    // A window made while a session is held lists at once: its start-up
    // selection is the one run of the sort choice.
    window = std::make_unique<frmTest>();
    ASSERT_EQ(listingTargets().size(), 1);
    EXPECT_TRUE(listingTargets().first().contains(QStringLiteral("&o=user_ptime&asc=0&")));
}

TEST_F(WindowBrowsingTest, SharedOnlyBoxReactsAlsoWhenSetByCode)
{
    // The offset is set first so the listings below show it carried along; any traffic from
    // setting it is forgotten.
    control<QLineEdit>("Text5").setText(QStringLiteral("5"));
    forgetTraffic();
    auto& sharedOnly = control<QCheckBox>("Check3");
    // Toggling by code, with no click, lists each time: first is_share=1, then is_share=0, each
    // with offset 5.
    sharedOnly.setChecked(true);
    sharedOnly.setChecked(false);
    const QStringList targets = listingTargets();
    ASSERT_EQ(targets.size(), 2);
    EXPECT_TRUE(targets[0].contains(QStringLiteral("&offset=5&")));
    EXPECT_TRUE(targets[0].contains(QStringLiteral("&is_share=1&")));
    EXPECT_TRUE(targets[1].contains(QStringLiteral("&is_share=0&")));
}

TEST_F(WindowBrowsingTest, CategoryOptionsSelectOneAndListTheirEndpoint)
{
    auto& shared = control<QRadioButton>("Option6");
    auto& newest = control<QRadioButton>("Option7");
    // Each option writes its endpoint id into Text12: 30 for shared, 32 for newest, and checking
    // one unchecks the other.
    shared.click();
    EXPECT_EQ(text("Text12"), QStringLiteral("30"));
    newest.click();
    EXPECT_EQ(text("Text12"), QStringLiteral("32"));
    EXPECT_FALSE(shared.isChecked());
    // A click on the option already checked sends nothing, so only two listings are recorded for
    // three clicks.
    newest.click();
    const QStringList targets = listingTargets();
    ASSERT_EQ(targets.size(), 2);
    EXPECT_TRUE(targets[0].startsWith(QStringLiteral("/lists?aid=30&cid=0&")));
    EXPECT_TRUE(targets[1].startsWith(QStringLiteral("/lists?aid=32&cid=0&")));
}

TEST_F(WindowBrowsingTest, PagingButtonsMoveTheOffsetField)
{
    // Each button once; the whole walk, its ends included, is the browser's.
    enterFolder(QStringLiteral("相册 2012"));
    // The folder holds 95 entries. With 30 per page, ">" goes 0→30, ">>" goes to 95−30=65, "<"
    // goes to 35 and "<<" goes to 0: four buttons, four listings.
    ASSERT_EQ(text("Text6"), QStringLiteral("95"));
    forgetTraffic();
    QStringList offsets;
    for (const char* button : {"Command6", "Command8", "Command5", "Command7"}) {
        click(button);
        offsets.append(text("Text5"));
    }
    EXPECT_EQ(offsets, (QStringList{"30", "65", "35", "0"}));
    EXPECT_EQ(control<QLabel>("Label2").text(), QStringLiteral("30"));
    EXPECT_EQ(listingTargets().size(), 4);
}

TEST_F(WindowBrowsingTest, FoldersAreEnteredAndLeftThroughTheWindow)
{
    // Text8 holds the path of folder ids, Text7 the path of displayed names with their "■" mark,
    // and Text3 the current folder's id.
    enterFolder(QStringLiteral("我的文档"));
    enterFolder(QStringLiteral("工作"));
    EXPECT_EQ(text("Text8"), QStringLiteral("/0/1001/1011"));
    EXPECT_EQ(text("Text7"), QStringLiteral("/■我的文档/■工作"));
    EXPECT_EQ(text("Text3"), QStringLiteral("1011"));

    // "↑" drops the last part of both paths; "根目录" then resets the ids to /0 and empties the name
    // path.
    click("Command9");
    EXPECT_EQ(text("Text8"), QStringLiteral("/0/1001"));
    EXPECT_EQ(text("Text7"), QStringLiteral("/■我的文档"));

    click("Command10");
    EXPECT_EQ(text("Text8"), QStringLiteral("/0"));
    EXPECT_EQ(text("Text7"), QString());
    EXPECT_TRUE(rowNames().contains(QStringLiteral("■我的文档")));
}

// As in a file manager: an entered folder starts at its first row, current and selected, so that
// keys act on it at once (its link is not fetched, not even by the release that ends the
// double-click), and "↑" comes back to the folder left.
TEST_F(WindowBrowsingTest, UpComesBackToTheFolderJustLeftAndEnteringStartsAtTheFirstRow)
{
    auto& list = control<QTreeWidget>("ListView1");
    enterFolder(QStringLiteral("我的文档"));
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{list.topLevelItem(0)});
    // No download target means no link was fetched, not even on the release that ends the
    // double-click.
    EXPECT_TRUE(downloadTargets().isEmpty());

    click("Command9");
    const QList<QTreeWidgetItem*> left =
        list.findItems(QStringLiteral("■我的文档"), Qt::MatchExactly, 0);
    ASSERT_EQ(left.size(), 1);
    // If the folder left were row 0, the check would pass only because entering starts at the
    // first row.
    ASSERT_GT(list.indexOfTopLevelItem(left.first()), 0); // not the first row by chance
    EXPECT_EQ(list.currentItem(), left.first());
    EXPECT_EQ(list.selectedItems(), left);
    EXPECT_EQ(text("Text8"), QStringLiteral("/0"));
}

TEST_F(WindowBrowsingTest, DoubleClickOnAFileEntersNothing)
{
    auto& list = control<QTreeWidget>("ListView1");
    const QList<QTreeWidgetItem*> files =
        list.findItems(QStringLiteral("README.md"), Qt::MatchExactly, 0);
    ASSERT_EQ(files.size(), 1);
    // A file's double-click changes neither the path nor sends a listing.
    DoubleClickRow(list, files.first());
    EXPECT_EQ(text("Text8"), QStringLiteral("/0"));
    EXPECT_TRUE(listingTargets().isEmpty());
}

TEST_F(WindowBrowsingTest, VideoMarkingColoursNamesAndUnmarkingTurnsAllBlack)
{
    enterFolder(QStringLiteral("电影"));
    const FileList& rows = window->fileList();
    auto& markVideos = control<QCheckBox>("Check2");

    // Names turn red exactly when IsVideoName holds, and the rest keep an invalid, default colour.
    // Requiring at least one of each makes the folder exercise both cases.
    markVideos.click();
    int red = 0;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString name = rows.text(row, Column::Name);
        const QColor colour = rows.textColour(row, Column::Name);
        EXPECT_EQ(colour == QColor(Qt::red), IsVideoName(name)) << name.toStdString();
        EXPECT_TRUE(colour == QColor(Qt::red) || !colour.isValid()) << name.toStdString();
        red += colour == QColor(Qt::red) ? 1 : 0;
    }
    EXPECT_GT(red, 0);
    EXPECT_LT(red, rows.rowCount());

    // Unmarking sets every name to black explicitly instead of back to the invalid default.
    markVideos.click();
    for (int row = 0; row < rows.rowCount(); ++row)
        EXPECT_EQ(rows.textColour(row, Column::Name), QColor(Qt::black));
}

TEST_F(WindowBrowsingTest, ParseButtonRebuildsTheRowsFromTheResponseField)
{
    const QStringList before = rowNames();
    // Parsing rebuilds the same rows from the field, clears the select-all tick and sends nothing.
    control<QCheckBox>("Check1").setChecked(true);
    click("Command1");
    EXPECT_EQ(rowNames(), before);
    EXPECT_FALSE(control<QCheckBox>("Check1").isChecked());
    EXPECT_TRUE(listingTargets().isEmpty());
}

// The field shows only the start of a long response; the parse button still reads it whole.
TEST_F(WindowBrowsingTest, ParseButtonReadsALongResponseWholeNotTheFieldsPart)
{
    QByteArray entries;
    // Each entry is about 230 characters, so 400 of them make roughly 92,000, more than the 64 KiB
    // the field shows.
    for (int i = 0; i < 400; ++i)
        entries += (i ? "," : "") + QStringLiteral(R"({"fid":"%1","n":"%2.txt","s":1})")
                                        .arg(i)
                                        .arg(QString(200, u'a'))
                                        .toUtf8();
    // Given only a body, the Files endpoint answers with it, and "读取" fetches it into the state.
    service.setFault(DemoService::Endpoint::Files,
                     {.body = R"({"count":400,"data":[)" + entries + "]}"});
    click("Command3");
    ASSERT_GT(text("Text1").size(), 0);
    ASSERT_LT(text("Text1").size(), window->browser().state().responseText().size());
    ASSERT_EQ(window->fileList().rowCount(), 400);
    // A parse of the field's truncated text would fail or yield fewer rows, so 400 rows and no
    // message show the whole text was read.
    click("Command1");
    EXPECT_EQ(window->fileList().rowCount(), 400);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(WindowBrowsingTest, ParseButtonReadsWhatWasPastedIntoTheResponseField)
{
    auto& responseField = control<QLineEdit>("Text1");
    responseField.selectAll();
    // A paste replaces the response and rebuilds the rows at once; they are then cleared so that
    // the parse alone must rebuild them.
    responseField.insert(
        QStringLiteral(R"({"count":1,"data":[{"fid":"7","n":"pasted.avi","s":1}]})"));
    EXPECT_EQ(rowNames(), QStringList{"pasted.avi"});
    window->fileList().clearRows();
    click("Command1");
    EXPECT_EQ(rowNames(), QStringList{"pasted.avi"});
}

} // namespace
