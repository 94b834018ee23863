/*
 * Checks the main window as built, before any login: each control's kind, caption and initial
 * state, a sample of positions converted from twips, the paging frame, the absence of overlaps,
 * and the title, icon and client size. It also checks how the first show fits a small screen, the
 * list's columns, the sort box defaults, and that triggers before login send nothing. Last come
 * the response field's truncation, pasting into it and the author label. Table rows are checked in
 * loops on one window, with SCOPED_TRACE or a streamed name saying which row failed.
 */
#include "WindowFixture.h"
#include "service/Endpoints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

struct ControlCase
{
    const char* name;
    const char* kind;
    QString caption; // a button's or label's caption, a field's initial text
};

// An empty caption is also expected for any widget captionOf does not read.
const ControlCase controlCases[] = {
    {"Label3", "QLabel", QStringLiteral("账号")},
    {"user", "QLineEdit", QString()},
    {"Label4", "QLabel", QStringLiteral("密码")},
    {"pass", "QLineEdit", QString()},
    {"Command11", "QPushButton", QStringLiteral("登陆")},
    {"Check2", "QCheckBox", QStringLiteral("标出视频")},
    {"Command16", "QPushButton", QStringLiteral("导出选中文件")},
    {"Check3", "QCheckBox", QStringLiteral("已分享")},
    {"Label5", "QLabel", QStringLiteral("※去作者博客※")},
    {"Check1", "QCheckBox", QStringLiteral("全选")},
    {"Command10", "QPushButton", QStringLiteral("根目录")},
    {"Command9", "QPushButton", QStringLiteral("↑")},
    {"Text7", "QLineEdit", QString()},
    {"Text5", "QLineEdit", QStringLiteral("0")},
    {"Label1", "QLabel", QStringLiteral("/")},
    {"Text6", "QLineEdit", QString()},
    {"Command7", "QPushButton", QStringLiteral("<<")},
    {"Command5", "QPushButton", QStringLiteral("<")},
    {"Command6", "QPushButton", QStringLiteral(">")},
    {"Command8", "QPushButton", QStringLiteral(">>")},
    {"Text8", "QLineEdit", QStringLiteral("/0")},
    {"Text12", "QLineEdit", QStringLiteral("1")},
    {"Text3", "QLineEdit", QStringLiteral("0")},
    {"Command3", "QPushButton", QStringLiteral("读取")},
    {"Label2", "QLabel", QStringLiteral("0")},
    {"Command2", "QPushButton", QStringLiteral("列宽")},
    {"Text2", "QLineEdit", QStringLiteral("user_ptime&asc=0")},
    {"Text1", "QLineEdit", QString()},
    {"Command1", "QPushButton", QStringLiteral("解析")},
    {"Command17", "QPushButton", QStringLiteral("打开")},
    {"Text10", "QLineEdit", QString()},
    {"Command13", "QPushButton", QStringLiteral("获取")},
    {"Text11", "QLineEdit", QString()},
    {"Command14", "QPushButton", QStringLiteral("复制")},
    {"Command15", "QPushButton", QStringLiteral("下载")},
    {"Option5", "QRadioButton", QStringLiteral("我的网盘")},
    {"Option1", "QRadioButton", QStringLiteral("文档")},
    {"Option2", "QRadioButton", QStringLiteral("相册")},
    {"Option3", "QRadioButton", QStringLiteral("音乐")},
    {"Option4", "QRadioButton", QStringLiteral("视频")},
    {"Option7", "QRadioButton", QStringLiteral("最新")},
    {"Option6", "QRadioButton", QStringLiteral("已分享")},
};

// Check boxes and radio buttons fall under QAbstractButton with push buttons. Any other kind
// yields an empty string.
QString captionOf(const QWidget& widget)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    return QString();
}

struct GeometryCase
{
    const char* name;
    QRect pixels; // twips / 15, relative to the parent
};

// For example, "user" at twips (600, 120) sized 1215 × 270 becomes (40, 8) sized 81 × 18; Text5
// and Command8 are relative to Frame1.
const GeometryCase geometryCases[] = {
    {"user", {40, 8, 81, 18}},          {"pass", {160, 8, 81, 18}},
    {"Command11", {248, 8, 41, 17}},    {"Combo1", {680, 8, 137, 20}},
    {"Label5", {832, 8, 89, 17}},       {"Text7", {152, 32, 569, 18}},
    {"Frame1", {728, 32, 193, 24}},     {"Text5", {0, 0, 33, 18}},
    {"Command8", {168, 0, 20, 17}},     {"ListView1", {8, 56, 913, 545}},
    {"Text8", {1016, 32, 97, 18}},      {"Text1", {1016, 128, 81, 18}},
    {"Command13", {1128, 224, 41, 17}}, {"Text11", {1176, 224, 113, 18}},
    {"Option6", {1144, 336, 65, 17}},
};

using WindowTest = WindowFixture;

// The tables are read off one window: building a window and a service for each row would cost
// more than all the checks together.
TEST_F(WindowTest, EveryControlHasItsKindCaptionAndInitialState)
{
    for (const ControlCase& expected : controlCases) {
        SCOPED_TRACE(expected.name);
        auto& widget = control<QWidget>(expected.name);
        // inherits accepts subclasses; on failure the message names the real class.
        EXPECT_TRUE(widget.inherits(expected.kind)) << widget.metaObject()->className();
        EXPECT_EQ(captionOf(widget), expected.caption);
        // This covers check boxes and option buttons too: none starts checked.
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            EXPECT_FALSE(button->isChecked());
        }
        // isHidden reads the explicit hide flag, so this holds for a window that was never shown.
        EXPECT_FALSE(widget.isHidden());
    }
}

TEST_F(WindowTest, SampleOfControlsSitsWhereItsTwipsPutIt)
{
    for (const GeometryCase& expected : geometryCases)
        EXPECT_EQ(control<QWidget>(expected.name).geometry(), expected.pixels) << expected.name;
}

TEST_F(WindowTest, PagingStripLivesInItsFrame)
{
    const auto& frame = control<QFrame>("Frame1");
    for (const char* name :
         {"Text5", "Label1", "Text6", "Command7", "Command5", "Command6", "Command8"})
        EXPECT_EQ(control<QWidget>(name).parentWidget(), &frame) << name;
    // The paging fields are drawn without frames, unlike the other line edits.
    EXPECT_FALSE(control<QLineEdit>("Text5").hasFrame());
    EXPECT_FALSE(control<QLineEdit>("Text6").hasFrame());
}

TEST_F(WindowTest, NoTwoControlsOverlap)
{
    // Geometry is relative to the parent, so the client area's and the frame's direct children are
    // compared separately. More than five children is required so an empty search cannot pass.
    for (QWidget* parent : {&clientArea(), &control<QWidget>("Frame1")}) {
        const QList<QWidget*> children =
            parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_GT(children.size(), 5);
        for (qsizetype i = 0; i < children.size(); ++i) {
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                // QRect::intersects is false for rectangles that only share an edge, so controls
                // may touch.
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << children[i]->objectName().toStdString() << " and "
                    << children[j]->objectName().toStdString();
            }
        }
    }
}

TEST_F(WindowTest, HasTitleIconAndInitialClientArea)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorbel 提取助手"));
    // Activating the layout sizes the client area without showing the window.
    window->layout()->activate();
    EXPECT_EQ(clientArea().size(), QSize(928, 607));
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

// The test screen, 800 × 800, is narrower than the window. Its first show fits the frame into the
// screen's available area, from the laid-out size or from a larger one kept on another screen;
// a window that fits keeps its size and place.
TEST_F(WindowTest, FirstShowFitsTheFrameIntoTheScreen)
{
    const QRect area = window->screen()->availableGeometry();
    // Without a screen narrower than the window, nothing would need fitting and the test would
    // prove nothing.
    ASSERT_LT(area.width(), 928);
    window->show();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().width(), area.width()); // narrowed no more than needed

    frmTest restored;
    // A 1200 × 900 geometry at (500, 400) overflows the 800 × 800 screen both ways, so it is moved
    // and shrunk into the available area.
    restored.setGeometry(500, 400, 1200, 900);
    restored.show();
    EXPECT_TRUE(area.contains(restored.frameGeometry()));

    const QRect fitting(100, 100, 500, 400);
    frmTest small;
    small.setGeometry(fitting);
    small.show();
    // A geometry already inside the screen is kept exactly, position included.
    EXPECT_EQ(small.geometry(), fitting);
}

TEST_F(WindowTest, ListIsAReportOfSevenColumnsWithTickBoxes)
{
    const auto& list = control<QTreeWidget>("ListView1");
    const QStringList headers = {QStringLiteral("文件名"), QStringLiteral("大小"),
                                 QStringLiteral("提取码"), QStringLiteral("更新时间"),
                                 QStringLiteral("标准式"), QStringLiteral("文件ID"),
                                 QStringLiteral("共享")};
    ASSERT_EQ(list.columnCount(), 7);
    // Column 6 has no exact width, since it stretches to the right edge.
    const int widths[] = {333, 67, 67, 120, 200, 67, 40};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(list.headerItem()->text(column), headers[column]);
        if (column < 6) {
            EXPECT_EQ(list.columnWidth(column), widths[column]) << column;
        }
    }
    // The last column reaches the list's right edge.
    EXPECT_GE(list.columnWidth(6), widths[6]);
    // Columns end exactly at the viewport's edge, with neither gap nor overflow.
    EXPECT_EQ(list.header()->length(), list.viewport()->width());
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(WindowTest, StartsWithTheNewestFirstSortAndSendsNothing)
{
    const auto& sort = control<QComboBox>("Combo1");
    EXPECT_FALSE(sort.isEditable());
    ASSERT_EQ(sort.count(), 6);
    const QStringList choices = {QStringLiteral("按文件名顺序"), QStringLiteral("按文件名倒序"),
                                 QStringLiteral("时间从新到久"), QStringLiteral("时间从久到新"),
                                 QStringLiteral("文件从大到小"), QStringLiteral("文件从小到大")};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(sort.itemText(index), choices[index]);
    // Index 2, newest time first, matches the field's user_ptime&asc=0.
    EXPECT_EQ(sort.currentIndex(), 2);
    EXPECT_EQ(control<QLineEdit>("Text2").text(), QStringLiteral("user_ptime&asc=0"));
    EXPECT_EQ(control<QLineEdit>("pass").echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<QTreeWidget>("ListView1").topLevelItemCount(), 0);
    // Building the window sends no request and shows no message.
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(WindowTest, TriggersBeforeLoginSendNothing)
{
    // These are read, root, up, the four paging buttons and parse, each clicked with no session.
    for (const char* button : {"Command3", "Command10", "Command9", "Command7", "Command5",
                               "Command6", "Command8", "Command1"})
        control<QPushButton>(button).click();
    control<QCheckBox>("Check3").click();
    control<QComboBox>("Combo1").setCurrentIndex(0);
    control<QRadioButton>("Option4").click();
    control<QRadioButton>("Option6").click();
    control<QLineEdit>("Text5").setText(QStringLiteral("30"));
    EXPECT_TRUE(service.requests().isEmpty());
    // The option still writes its endpoint id (30 for shared) although nothing is sent.
    EXPECT_EQ(control<QLineEdit>("Text12").text(), QStringLiteral("30"));
}

TEST_F(WindowTest, ResponseFieldShowsTheStartOfALongResponseAndTheStateKeepsAll)
{
    auto& responseField = control<QLineEdit>("Text1");
    // 65,536 characters is the most the field shows whole.
    const QString fits(64 * 1024, u'x');
    window->browser().state().setResponseText(fits);
    EXPECT_EQ(responseField.text(), fits);

    // The cut falls inside the emoji, which is left out whole.
    const QString longer = fits.left(fits.size() - 1) + QStringLiteral("😀") + fits;
    window->browser().state().setResponseText(longer);
    EXPECT_EQ(responseField.text(), fits.left(fits.size() - 1) + u'…');
    EXPECT_EQ(window->browser().state().responseText(), longer);
}

TEST_F(WindowTest, TextPastedIntoTheResponseFieldBecomesTheWholeResponse)
{
    const QString pasted(100000, u'x');
    auto& responseField = control<QLineEdit>("Text1");
    responseField.selectAll();
    // 100,000 characters exceed what the field shows, yet the state takes the pasted text whole.
    responseField.insert(pasted);
    EXPECT_EQ(window->browser().state().responseText(), pasted);
}

TEST_F(WindowTest, AuthorLabelOpensTheAuthorsPage)
{
    auto& label = control<QLabel>("Label5");
    const QPointF inside(label.rect().center());
    // Press and release go straight to the label's centre; the single opened target is recorded by
    // the fixture's desktop, not by a browser.
    QMouseEvent press(QEvent::MouseButtonPress, inside, label.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, label.mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &press);
    QApplication::sendEvent(&label, &release);
    EXPECT_EQ(desktop.openedTargets, QStringList{AuthorPageAddress()});
}

} // namespace
