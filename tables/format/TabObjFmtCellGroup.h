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

    // The first three members are those of a column group: one context score serves both.
    int32_t Key = -1;
    int32_t PreviousKey = -1;
    int32_t NextKey = -1;
    TabObjFmtCellArr Cells;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kKey = 650, kPreviousKey = 651, kNextKey = 652, kCell = 653, kLastReserved = 658 };
};
