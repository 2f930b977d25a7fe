#include "modules/tables/CmdMergeTableCells.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/InErrors.h"
#include "ix/utils/IxTableUtils.h"

CmdMergeTableCells::CmdMergeTableCells(const IxUIDRef &table, int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                                       int32_t lastRow)
    : IxCommand(GetTextById(kName), kKind), m_table(table), m_firstColumn(firstColumn), m_firstRow(firstRow),
      m_lastColumn(lastColumn), m_lastRow(lastRow) {}

int32_t CmdMergeTableCells::Do() {
    // The host merges nothing for a missing table or a single cell and says 0: the user asked
    // for a merge, so that is a refusal.
    if (m_table.IsNull() || m_firstColumn < 0 || m_firstRow < 0 || m_lastColumn < m_firstColumn ||
        m_lastRow < m_firstRow || (m_lastColumn == m_firstColumn && m_lastRow == m_firstRow))
        return InErr::TABLE_CELLSMERGE_FAILED;
    return IxTableUtils::MergeCells(m_table, m_firstColumn, m_firstRow, m_lastColumn, m_lastRow);
}
