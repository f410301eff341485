#include "results/core/TablePages.h"

#include <algorithm>

namespace {

int BlocksOf(size_t count, size_t perBlock)
{
    return static_cast<int>(std::max<size_t>(1, (count + perBlock - 1) / perBlock));
}

}  // namespace

TablePages::TablePages(int pageWidth, int pageHeight, int cellWidth, int cellHeight, size_t rows,
                       size_t columns)
    : Rows(rows), Columns(columns)
{
    cellWidth = std::max(cellWidth, 1);
    cellHeight = std::max(cellHeight, 1);
    // The heading and the footer take three seventeenths of the height, the header row and a
    // spare line two cells; the margins take an eleventh of the width, the row labels a cell.
    const int usableHeight = pageHeight - pageHeight * 3 / 17 - 2 * cellHeight;
    const int usableWidth = pageWidth - pageWidth / 11 - cellWidth;
    RowsPerPage = static_cast<size_t>(std::max(usableHeight / cellHeight, 1));
    ColumnsPerPage = static_cast<size_t>(std::max(usableWidth / cellWidth, 1));
    RowPages = BlocksOf(rows, RowsPerPage);
    ColumnPages = BlocksOf(columns, ColumnsPerPage);
}

TablePages::Block TablePages::PageBlock(int page) const
{
    const size_t index = static_cast<size_t>(std::max(page, 1) - 1);
    const size_t rowBlock = index / static_cast<size_t>(ColumnPages);
    const size_t columnBlock = index % static_cast<size_t>(ColumnPages);
    Block block;
    block.FirstRow = std::min(rowBlock * RowsPerPage, Rows);
    block.EndRow = std::min(block.FirstRow + RowsPerPage, Rows);
    block.FirstColumn = std::min(columnBlock * ColumnsPerPage, Columns);
    block.EndColumn = std::min(block.FirstColumn + ColumnsPerPage, Columns);
    return block;
}
