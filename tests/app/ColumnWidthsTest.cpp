/*
 * Checks what the column-width button "Command2" does to the seven-column list. With no rows it
 * sets fixed widths and leaves column 3 alone. With the demo listing it fits the first three
 * columns to their text and header, and gives the time column what the list's width leaves.
 * Helpers read every column's width and measure the widest top-level text in the list's own font.
 */
#include "WindowFixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class ColumnWidthsTest : public WindowFixture
{
protected:
    QTreeWidget& list() const { return control<QTreeWidget>("ListView1"); }
    void fitColumns() { control<QPushButton>("Command2").click(); }
    QList<int> widths() const
    {
        QList<int> all;
        for (int column = 0; column < list().columnCount(); ++column)
            all.append(list().columnWidth(column));
        return all;
    }
    // This is text only; margins and a tick box make a fitted column wider, so the tests compare
    // with at least, never equality.
    int widestText(int column) const
    {
        const QFontMetrics metrics(list().font());
        int widest = 0;
        for (int row = 0; row < list().topLevelItemCount(); ++row)
            widest =
                std::max(widest, metrics.horizontalAdvance(list().topLevelItem(row)->text(column)));
        return widest;
    }
};

TEST_F(ColumnWidthsTest, EmptyListGetsFixedWidthsAndKeepsTheOthers)
{
    // The 150 must survive: the expected widths keep it in place 3 while the other columns get
    // fixed values.
    list().setColumnWidth(3, 150);
    fitColumns();
    EXPECT_EQ(widths(), (QList<int>{200, 67, 67, 150, 333, 67, 40}));
}

TEST_F(ColumnWidthsTest, FilledListFitsTheFirstThreeAndGivesTheRestToTheTime)
{
    logInAsDemo();
    // The starting widths are far off both ways, so the fit has to shrink column 0 and grow column
    // 1.
    list().setColumnWidth(0, 600);
    list().setColumnWidth(1, 5);
    fitColumns();
    const QList<int> fitted = widths();
    for (int column = 0; column < 3; ++column) {
        EXPECT_GE(fitted[column], widestText(column)) << column;
        EXPECT_GE(fitted[column], list().header()->sectionSizeHint(column)) << column;
    }
    EXPECT_LT(fitted[0], 600);
    // For example, a 913-wide list with fitted widths 150, 60 and 60 leaves 913 − 270 − 100 = 543
    // for the time.
    EXPECT_EQ(fitted[3], list().width() - fitted[0] - fitted[1] - fitted[2] - 100);
    EXPECT_EQ(fitted.mid(4, 2), (QList<int>{200, 67}));
    // The last column takes what the list's width leaves, if anything.
    EXPECT_GE(fitted[6], 40);
    // The header is at least as long as the viewport, so no gap is left at the right.
    EXPECT_GE(list().header()->length(), list().viewport()->width());
}

TEST_F(ColumnWidthsTest, TimeColumnKeepsAReadableMinimum)
{
    logInAsDemo();
    window->show();
    window->resize(300, 400);
    fitColumns();
    // At 300 wide, the width less three fitted columns and 100 is below 60, so the time column is
    // held at 60.
    EXPECT_EQ(list().columnWidth(3), 60);
}

} // namespace
