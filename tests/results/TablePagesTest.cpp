// Cutting a result table into printed pages.

#include <gtest/gtest.h>

#include "results/core/TablePages.h"

namespace {

// A page of 1700 × 1100 with cells of 100 × 50: the heading and footer take 3/17 of the height,
// so 1100 - 194 - 100 = 806 leave 16 rows; 1700 - 154 - 100 = 1446 leave 14 columns.
constexpr int kWidth = 1700, kHeight = 1100, kCell = 100, kRow = 50;

TEST(TablePagesTest, RowsAndColumnsPerPage)
{
    // Capacity depends only on page and cell sizes, so a 1 × 1 table already shows the 16 rows and
    // 14 columns worked out above.
    const TablePages pages(kWidth, kHeight, kCell, kRow, 1, 1);
    EXPECT_EQ(pages.RowsPerPage, 16u);
    EXPECT_EQ(pages.ColumnsPerPage, 14u);
}

TEST(TablePagesTest, PageCountsForSomeTableSizes)
{
    struct Case { size_t rows, columns; int pages; };
    // The count is ceil(rows/16) × ceil(columns/14). For example, 33 × 5 gives 3 × 1 = 3, 16 × 15
    // gives 1 × 2 = 2, and 40 × 30 gives 3 × 3 = 9. An empty table still gives one page.
    const Case cases[] = {{1, 1, 1}, {16, 14, 1}, {17, 14, 2}, {33, 5, 3}, {16, 15, 2}, {40, 30, 9}, {0, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TablePages(kWidth, kHeight, kCell, kRow, c.rows, c.columns).Count(), c.pages)
            << c.rows << " x " << c.columns;
}

TEST(TablePagesTest, PagesRunAcrossBeforeDownAndTheLastHoldsTheRest)
{
    // 40 × 20 gives 3 × 2 = 6 pages, numbered from 1 and running across the columns first. Page 2
    // holds rows 0 to 15 and columns 14 to 19. Page 3 starts the next band at row 16. Page 6 holds
    // rows 32 to 39.
    const TablePages pages(kWidth, kHeight, kCell, kRow, 40, 20);
    ASSERT_EQ(pages.Count(), 6);
    const auto second = pages.PageBlock(2);
    EXPECT_EQ(second.FirstRow, 0u);
    EXPECT_EQ(second.FirstColumn, 14u);
    EXPECT_EQ(second.EndColumn, 20u);
    const auto third = pages.PageBlock(3);
    EXPECT_EQ(third.FirstRow, 16u);
    EXPECT_EQ(third.FirstColumn, 0u);
    const auto last = pages.PageBlock(6);
    EXPECT_EQ(last.FirstRow, 32u);
    EXPECT_EQ(last.EndRow, 40u);
}

TEST(TablePagesTest, AFontTooLargeForThePageStillGivesOneCellPerPage)
{
    // A 500-pixel cell does not fit a 100-pixel page, yet each page still takes one row and one
    // column, so 3 × 2 cells need 6 pages.
    const TablePages pages(100, 100, 500, 500, 3, 2);
    EXPECT_EQ(pages.Count(), 6);
}

}  // namespace
