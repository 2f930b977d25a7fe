// The table driver: one XPress-style table as a stream of calls (sizes, table attributes, rows,
// columns, grid lines, cells with their attributes and slugs). The table's and a cell's box
// attributes go through the box driver it hands out. Every operation returns 0 or an error code.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IXpBoxDriver;
class IxStorageData;

class IXpTableDriver {
public:
    // Slot 0.
    virtual ~IXpTableDriver() = default;
    [[nodiscard]] virtual int32_t BeginDocument(int32_t documentFlag) = 0;
    [[nodiscard]] virtual int32_t EndDocument(int32_t documentFlag) = 0;
    [[nodiscard]] virtual int32_t BeginTable(int32_t cols, int32_t rows, const ZTRealPoint &point, uint8_t tabOrder,
                                             uint8_t suppressOutput, uint8_t maintainGeometry) = 0;
    [[nodiscard]] virtual int32_t EndTable() = 0;
    // Slot 5.
    [[nodiscard]] virtual int32_t BeginTableAttr() = 0;
    [[nodiscard]] virtual int32_t EndTableAttr() = 0;
    [[nodiscard]] virtual int32_t BeginRow(int32_t index) = 0;
    [[nodiscard]] virtual int32_t EndRow() = 0;
    [[nodiscard]] virtual int32_t SetRowHeight(double height) = 0;
    // Slot 10.
    [[nodiscard]] virtual int32_t SetRowType(uint8_t type) = 0;
    [[nodiscard]] virtual int32_t SetRowAutoFit(uint8_t autoFit) = 0;
    [[nodiscard]] virtual int32_t BeginCol(int32_t index) = 0;
    [[nodiscard]] virtual int32_t EndCol() = 0;
    [[nodiscard]] virtual int32_t SetColWidth(double width) = 0;
    // Slot 15.
    [[nodiscard]] virtual int32_t SetColAutoFit(uint8_t autoFit) = 0;
    // left and top: the cell's column and row; width and height: its span in columns and rows.
    [[nodiscard]] virtual int32_t BeginCell(int64_t id, int32_t left, int32_t top, int32_t width, int32_t height,
                                            int16_t type) = 0;
    [[nodiscard]] virtual int32_t EndCell() = 0;
    [[nodiscard]] virtual int32_t BeginCellAttr() = 0;
    [[nodiscard]] virtual int32_t EndCellAttr() = 0;
    // Slot 20.
    [[nodiscard]] virtual int32_t AddSlug(IxStorageData &slug) = 0;
    // kind 0: horizontal lines, 1: vertical lines.
    [[nodiscard]] virtual int32_t BeginGrid(int32_t index, uint8_t kind) = 0;
    [[nodiscard]] virtual int32_t EndGrid() = 0;
    [[nodiscard]] virtual int32_t SetGridWidth(double width) = 0;
    [[nodiscard]] virtual int32_t SetGridShade(double shade) = 0;
    // Slot 25.
    [[nodiscard]] virtual int32_t SetGridOpacity(double opacity) = 0;
    [[nodiscard]] virtual int32_t SetGridGapShade(double shade) = 0;
    [[nodiscard]] virtual int32_t SetGridGapOpacity(double opacity) = 0;
    [[nodiscard]] virtual int32_t SetGridStyle(const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t SetGridColor(const ZTWString &name) = 0;
    // Slot 30.
    [[nodiscard]] virtual int32_t SetGridGapColor(const ZTWString &name) = 0;
    // A null driver skips the attributes.
    [[nodiscard]] virtual int32_t GetBoxDriver(IXpBoxDriver *&driver) = 0;
    [[nodiscard]] virtual int32_t ReleaseBoxDriver() = 0;
};
