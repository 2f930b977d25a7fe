// The value types of host tables: a grid position, the span of a cell, an area of the grid and
// ranges of rows and columns, all counted from 0.
#pragma once

#include <cstdint>

struct GridAddress {
    GridAddress() = default;
    GridAddress(int32_t r, int32_t c) : row(r), col(c) {}
    bool operator==(const GridAddress &) const = default;
    int32_t row = 0;
    int32_t col = 0;
};

// How many rows and columns a cell takes.
struct GridSpan {
    GridSpan() = default;
    GridSpan(int32_t r, int32_t c) : rowSpan(r), colSpan(c) {}
    bool operator==(const GridSpan &) const = default;
    int32_t rowSpan = 1;
    int32_t colSpan = 1;
};

// Rows [topRow, bottomRow) and columns [leftCol, rightCol).
struct GridArea {
    GridArea() = default;
    GridArea(int32_t top, int32_t left, int32_t bottom, int32_t right)
        : topRow(top), leftCol(left), bottomRow(bottom), rightCol(right) {}
    GridArea(const GridAddress &at, const GridSpan &span)
        : topRow(at.row), leftCol(at.col), bottomRow(at.row + span.rowSpan), rightCol(at.col + span.colSpan) {}
    bool operator==(const GridArea &) const = default;
    bool Contains(const GridAddress &at) const {
        return at.row >= topRow && at.row < bottomRow && at.col >= leftCol && at.col < rightCol;
    }
    int32_t topRow = 0;
    int32_t leftCol = 0;
    int32_t bottomRow = 0;
    int32_t rightCol = 0;
};

// The first row and the number of rows; the same for columns.
struct RowRange {
    RowRange() = default;
    RowRange(int32_t s, int32_t c) : start(s), count(c) {}
    bool operator==(const RowRange &) const = default;
    int32_t start = 0;
    int32_t count = 0;
};
struct ColRange {
    ColRange() = default;
    ColRange(int32_t s, int32_t c) : start(s), count(c) {}
    bool operator==(const ColRange &) const = default;
    int32_t start = 0;
    int32_t count = 0;
};
