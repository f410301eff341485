#pragma once

#include <cstddef>

// How a table is cut into printed pages: blocks of rows down, blocks of columns across; the pages
// run through every column block of the first row block, then of the next.
struct TablePages {
    struct Block {
        size_t FirstRow = 0, EndRow = 0;        // rows [FirstRow, EndRow)
        size_t FirstColumn = 0, EndColumn = 0;  // columns [FirstColumn, EndColumn)
    };

    // The cells of `rows` × `columns` are `cellWidth` × `cellHeight` on a page of `pageWidth` ×
    // `pageHeight`, which also holds the row labels, a heading, a footer and margins.
    TablePages(int pageWidth, int pageHeight, int cellWidth, int cellHeight, size_t rows,
               size_t columns);

    int Count() const { return RowPages * ColumnPages; }
    // Page `page`, numbered from 1.
    Block PageBlock(int page) const;

    size_t Rows, Columns;
    size_t RowsPerPage, ColumnsPerPage;
    int RowPages, ColumnPages;
};
