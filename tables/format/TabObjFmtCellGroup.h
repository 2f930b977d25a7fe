// A group of cells of a line, known by its context key and the keys of its neighbours.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "tables/format/TabObjFmtCellArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtCellGroup : public ZTStruct {
public:
    TabObjFmtCellGroup();
    ~TabObjFmtCellGroup() override;
    TabObjFmtCellGroup(const TabObjFmtCellGroup &) = delete;
    TabObjFmtCellGroup &operator=(const TabObjFmtCellGroup &) = delete;

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t ContextScore(int32_t key, int32_t previous, int32_t next) const;
    // No range check.
    TabObjFmtCell *GetCell(int32_t i) const { return Cells.GetItem(i); }
    // The table columns covered: 1 per cell plus its span where that is positive.
    int32_t GetWidth() const;
    // The field ids of all cells in order; 0 or the first append error.
    int32_t CollectFieldIds(TabFieldIdArr &ids) const;
    // As many ids as the group's, each pair scoring above 0.
    bool FieldIdsMatch(const TabFieldIdArr &ids) const;
    bool HasMultiFieldCell() const;
    bool HasJoinedCell() const;

    // The first three members are those of a column group: one context score serves both.
    int32_t Key = -1;
    int32_t PreviousKey = -1;
    int32_t NextKey = -1;
    TabObjFmtCellArr Cells;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kKey = 650, kPreviousKey = 651, kNextKey = 652, kCell = 653, kLastReserved = 658 };
};
