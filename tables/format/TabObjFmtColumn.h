// One column of a column group: the column line ids of the fields it shows, its attribute text
// and the text of the boundary to its right.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtColumn : public ZTStruct {
public:
    TabObjFmtColumn();
    TabObjFmtColumn(const TabObjFmtColumn &other);
    ~TabObjFmtColumn() override;
    TabObjFmtColumn &operator=(const TabObjFmtColumn &other);

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Both texts, then the keys; the result of the key copy.
    int32_t Assign(const TabObjFmtColumn &other);

    ZTKeyArr ColumnLineIds;
    ZTWString ColumnText;
    ZTWString RightBoundaryText;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kColumnText = 870, kColumnLineId = 871, kRightBoundaryText = 872, kLastReserved = 877 };
};
