/*
 * Checks the four page-stepping helpers and the page counter against tables of offset and total
 * texts. Each PagingCase row goes to all four helpers in one parameterised test, and a nullopt
 * expectation means that helper gives no offset for the row. The PageOf test walks its own tuple
 * table the same way and asserts that a position exists before it reads the page and the count.
 */
#include "browser/Paging.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace {

// One table row: the offset and the total as listing text, then the offset each helper should
// give, with nullopt meaning it gives none.
struct PagingCase
{
    const char* offset;
    const char* total;
    std::optional<QString> first;
    std::optional<QString> previous;
    std::optional<QString> next;
    std::optional<QString> last;
};

// Lets gtest name a failing row by its two inputs instead of printing the struct's raw bytes.
void PrintTo(const PagingCase& c, std::ostream* out)
{
    *out << "offset '" << c.offset << "' total '" << c.total << "'";
}

class PagingSteps : public ::testing::TestWithParam<PagingCase>
{
};

TEST_P(PagingSteps, MoveTheOffset)
{
    const PagingCase& c = GetParam();
    EXPECT_EQ(FirstPageOffset(c.offset, c.total), c.first);
    EXPECT_EQ(PreviousPageOffset(c.offset, c.total), c.previous);
    EXPECT_EQ(NextPageOffset(c.offset, c.total), c.next);
    EXPECT_EQ(LastPageOffset(c.offset, c.total), c.last);
}

const auto none = std::nullopt;

// With a total of 95, pages hold 30 items: from offset 45 the previous page is 15 and the next is
// 75, and the last page starts at 95 - 30 = 65, while offset 5 steps back only to 0. A total of 31
// puts the last page at 1 and a total of 10 puts it at 0. The row " 60 " reads as 60, "7.5" steps
// to "37.5", and "1e2" counts as 100, so its last page is 70.
INSTANTIATE_TEST_SUITE_P(Table, PagingSteps,
                         ::testing::Values(PagingCase{"0", "95", "0", none, "30", "65"},
                                           PagingCase{"30", "95", "0", "0", "60", "65"},
                                           PagingCase{"90", "95", "0", "60", none, "65"},
                                           PagingCase{"65", "95", "0", "35", none, "65"},
                                           PagingCase{"5", "95", "0", "0", "35", "65"},
                                           PagingCase{"45", "95", "0", "15", "75", "65"},
                                           PagingCase{"0", "30", "0", none, none, "0"},
                                           PagingCase{"0", "31", "0", none, "30", "1"},
                                           PagingCase{"0", "10", "0", none, none, "0"},
                                           PagingCase{"0", "", none, none, none, none},
                                           PagingCase{"", "95", none, none, none, none},
                                           PagingCase{"30", "", none, "0", none, none},
                                           PagingCase{"45abc", "95", "0", none, none, "65"},
                                           PagingCase{"abc", "95", "0", none, none, "65"},
                                           PagingCase{"0", "9x5", "0", none, none, none},
                                           PagingCase{"7.5", "95", "0", "0", "37.5", "65"},
                                           PagingCase{" 60 ", "95", "0", "30", "90", "65"},
                                           PagingCase{"-30", "95", "0", none, "0", "65"},
                                           PagingCase{"0", "1e2", "0", none, "30", "70"}));

// The status bar's "第 p/n 页": the last full page, which starts between two page starts, is the
// last page; an empty folder is one page; a text that is no number gives nothing.
TEST(PageOfTest, CountsPagesOfThirtyFromOne)
{
    // Offset, total, expected page and page count: 95 items make four pages of 30, an offset of 5
    // already counts as page 2, and 900 and -30 are held to pages 4 and 1.
    const std::tuple<const char*, const char*, int, int> pages[] = {
        {"0", "95", 1, 4},   {"30", "95", 2, 4},  {"65", "95", 4, 4}, {"90", "95", 4, 4},
        {"5", "95", 2, 4},   {"0", "30", 1, 1},   {"0", "31", 1, 2},  {"0", "0", 1, 1},
        {"-30", "95", 1, 4}, {"900", "95", 4, 4},
    };
    for (const auto& [offset, total, page, count] : pages) {
        const std::optional<PagePosition> position = PageOf(offset, total);
        ASSERT_TRUE(position) << offset << " of " << total;
        EXPECT_EQ(position->page, page) << offset << " of " << total;
        EXPECT_EQ(position->pages, count) << offset << " of " << total;
    }
    // A missing total or an offset that is no number gives no position at all.
    EXPECT_FALSE(PageOf(QStringLiteral("0"), QString()));
    EXPECT_FALSE(PageOf(QStringLiteral("abc"), QStringLiteral("95")));
}

} // namespace
