// The table builder: the calls of a table driver fill one table of the model. The table's, a
// grid line's and a cell's box attributes go through a box builder aimed at their storage.
#pragma once

#include "interchange/ztxp/drivers/IXpTableDriver.h"

#include <cstdint>

class XpBoxWriteDriver;
class XpTable;
class XpTableCell;
class XpTableCol;
class XpTableGrid;
class XpTableRow;

class XpTableWriteDriver : public IXpTableDriver {
public:
    XpTableWriteDriver() = default;
    ~XpTableWriteDriver() override;
    XpTableWriteDriver(const XpTableWriteDriver &) = delete;
    XpTableWriteDriver &operator=(const XpTableWriteDriver &) = delete;

#include "interchange/ztxp/drivers/XpTableOverrides.inc"

    // Not owned; may be none.
    void SetTarget(XpTable *table);
    XpTable *GetTarget() const {
        return m_table;
    }

    // The most cells a table may be given (columns times rows, and no more columns or rows than
    // that either): the setting "ZTXP_MAX_TABLE_CELLS", default 100,000. A larger or negative
    // size is refused with 0x70035, so that a hostile file cannot make the table allocate without
    // bound. A positive IxSessionSettings::tableWriteMaxCells takes precedence over the setting.
    static int64_t GetMaxCells();
    static constexpr int64_t kDefaultMaxCells = 100000;

private:
    XpBoxWriteDriver *m_box = nullptr;
    XpTable *m_table = nullptr;
    XpTableRow *m_row = nullptr;
    XpTableCol *m_col = nullptr;
    XpTableCell *m_cell = nullptr;
    XpTableGrid *m_grid = nullptr;
    // Between BeginCell and EndCell, also when BeginCell selected no cell: the attributes of a
    // cell outside the table then go nowhere, not into the table's own.
    bool m_inCell = false;
};
