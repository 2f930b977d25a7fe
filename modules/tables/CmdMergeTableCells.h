// "Merge table cells": the selected cell range of a host table merged, its texts kept in the
// merged cell. The host command around it is the one undo step.
#pragma once

#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class CmdMergeTableCells : public IxCommand {
public:
    static constexpr int32_t kName = 0x606D3;
    static constexpr int32_t kKind = 86;

    CmdMergeTableCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                       int32_t lastRow);

    int32_t IsUndoable() override { return 1; }
    // 0x9000C when the host refuses the merge, also for a range of one cell.
    [[nodiscard]] int32_t Do() override;
    // The host command around this one takes the changes back and puts them again.
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IxUIDRef m_table;
    int32_t m_firstColumn, m_firstRow, m_lastColumn, m_lastRow;
};
