#include "WindowFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// The controls of the two top rows, the right-hand group last.
const char* const TopRowControls[] = {
    "Label3",          "user",   "Label4",    "pass",
    "Command11",       "Check2", "Command16", "CommandFolderExport",
    "CheckSubfolders", "Check1", "Command10", "Command9",
    "Text7",           "Check3", "Combo1",    "Label5",
    "Frame1"};
const char* const RightHandGroup[] = {"Check3", "Combo1", "Label5", "Frame1"};
// The state controls beyond the initial client area's right edge.
const char* const StateControls[] = {
    "Text8",    "Text12",    "Text3",   "Command3",  "Label2",  "Command2",  "Text2",     "Text1",
    "Command1", "Command17", "Text10",  "Command13", "Text11",  "Command14", "Command15", "Option5",
    "Option1",  "Option2",   "Option3", "Option4",   "Option7", "Option6"};

/** The window shown at the size it is laid out for. */
class WindowLayoutTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!HasFatalFailure())
            showLaidOut();
    }

    /** Where each of the top-row and state controls lies now. */
    QMap<QString, QRect> geometries() const
    {
        QMap<QString, QRect> found;
        for (const auto& names :
             {QList<const char*>(std::begin(TopRowControls), std::end(TopRowControls)),
              QList<const char*>(std::begin(StateControls), std::end(StateControls))}) {
            for (const char* name : names)
                found.insert(QLatin1String(name), control<QWidget>(name).geometry());
        }
        return found;
    }

    /** Every top-row control lies inside the client area, whole, and overlaps no other nor the
     *  list. */
    void expectTopRowsInside() const
    {
        const QRect inside = clientArea().rect();
        QList<std::pair<const char*, QRect>> placed;
        for (const char* name : TopRowControls)
            placed.append({name, control<QWidget>(name).geometry()});
        placed.append({"ListView1", list().geometry()});
        for (qsizetype i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(inside.contains(placed[i].second))
                << placed[i].first << " at " << placed[i].second.x() << "," << placed[i].second.y();
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
                    << placed[i].first << " and " << placed[j].first;
            }
        }
    }
};

TEST_F(WindowLayoutTest, GrowingTheListFollowsTheEdgesAndTheStateControlsStayBeyondThem)
{
    const QMap<QString, QRect> before = geometries();
    const int grown = 1400 - 928;

    resizeClientArea({1400, 900});

    EXPECT_EQ(list().geometry(), QRect(8, 56, 1400 - 15, 900 - 62)); // margins 7 and 6 as laid out
    for (const char* name : RightHandGroup) {
        EXPECT_EQ(control<QWidget>(name).geometry(),
                  before[QLatin1String(name)].translated(grown, 0))
            << name;
    }
    EXPECT_EQ(control<QWidget>("Text7").geometry(),
              before["Text7"].adjusted(0, 0, grown, 0)); // the path reaches the paging strip
    EXPECT_EQ(control<QWidget>("Command11").geometry(), before["Command11"]);
    for (const char* name : StateControls) {
        const QRect placed = control<QWidget>(name).geometry();
        EXPECT_EQ(placed, before[QLatin1String(name)].translated(grown, 0)) << name;
        EXPECT_FALSE(placed.intersects(clientArea().rect())) << name;
    }
    // The columns reach the list's right edge.
    EXPECT_EQ(list().header()->length(), list().viewport()->width());

    // Back at the size it was laid out for, every control is where it was.
    resizeClientArea({928, 607});
    EXPECT_EQ(geometries(), before);
    EXPECT_EQ(list().geometry(), QRect(8, 56, 913, 545));
}

TEST_F(WindowLayoutTest, NarrowWindowWrapsTheTopRowsAndEveryControlStaysInside)
{
    resizeClientArea({700, 607});
    expectTopRowsInside();
    // The right-hand group keeps its distance from the right edge on a line of its own.
    EXPECT_EQ(control<QWidget>("Label5").geometry().right(), 700 - 8);
    EXPECT_GT(control<QWidget>("Check3").y(), control<QWidget>("Command11").y());

    // As narrow and low as the window goes, every control still fits.
    window->resize(1, 1);
    QApplication::processEvents();
    EXPECT_LT(clientArea().width(), 300);
    expectTopRowsInside();
    EXPECT_GE(list().height(), 60);
    EXPECT_EQ(clientArea().height() - list().geometry().bottom(), 7);
}

TEST_F(WindowLayoutTest, CutOffCellShowsItsWholeTextAsItsTooltip)
{
    const QString longForm =
        QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567#1536#一个很长很长的文件名.txt");
    window->fileList().appendRow({QStringLiteral("a.txt"), QStringLiteral("1.50K"),
                                  QStringLiteral("pc1"), QString(), longForm, QStringLiteral("1"),
                                  QStringLiteral("否")});
    const QTreeWidgetItem* row = list().topLevelItem(0);
    const auto tooltipAt = [this, row](int column) {
        const QPoint at = list().visualItemRect(row).center();
        const QPoint inCell(list().header()->sectionViewportPosition(column) + 5, at.y());
        QHelpEvent help(QEvent::ToolTip, inCell, list().viewport()->mapToGlobal(inCell));
        QApplication::sendEvent(list().viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(1), QString()); // "1.50K" fits
    EXPECT_EQ(tooltipAt(4), longForm);
}

} // namespace
