// A group of columns, known by its context key and the keys of its neighbours, with its columns.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "tables/format/TabObjFmtColArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtColGroup : public ZTStruct {
public:
    TabObjFmtColGroup();
    ~TabObjFmtColGroup() override;
    TabObjFmtColGroup(const TabObjFmtColGroup &) = delete;
    TabObjFmtColGroup &operator=(const TabObjFmtColGroup &) = delete;

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t ContextScore(int32_t key, int32_t previous, int32_t next) const;
    // No range check.
    TabObjFmtColumn *GetColumn(int32_t i) { return &Columns.GetAt(i); }
    const TabObjFmtColumn *GetColumn(int32_t i) const { return &Columns.GetAt(i); }

    int32_t Key = -1;
    int32_t PreviousKey = -1;
    int32_t NextKey = -1;
    TabObjFmtColArr Columns;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kKey = 1517, kPreviousKey = 1518, kNextKey = 1519, kColumn = 1520, kLastReserved = 1525 };
};
