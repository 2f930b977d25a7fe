// The cell positions of a document table, owned and hashed by row.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "tables/document/TabObjDocCell.h"

#include <cstdint>

class _TabObjDocCellTable : public ZTHashTable {
public:
    _TabObjDocCellTable() = default;
    // Leaves the table's cursor alone, so lookups can run inside a walk.
    TabObjDocCell *FindCell(int32_t row, int32_t column) const {
        return static_cast<TabObjDocCell *>(FindObjectWhere([row, column](const ZTHashObj *obj) {
            const auto *cell = static_cast<const TabObjDocCell *>(obj);
            return cell->Row == row && cell->Column == column;
        }));
    }
};
