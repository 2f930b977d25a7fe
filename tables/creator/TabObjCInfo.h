// One column of a table object as the creator and the learner see it: its group's keys, whether
// a block ends after it, and the fields and column line ids it shows.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class TabObjCInfo {
public:
    TabObjCInfo() = default;
    TabObjCInfo(const TabObjCInfo &other) { (void)Assign(other); }
    TabObjCInfo &operator=(const TabObjCInfo &other) {
        ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
        return *this;
    }

    // The numbers and texts, then the column line ids and the field ids; the first failed copy.
    [[nodiscard]] int32_t Assign(const TabObjCInfo &other);
    // Each adds the key unless present.
    [[nodiscard]] int32_t AddLineId(int32_t columnLineId);
    [[nodiscard]] int32_t AddField(int32_t fieldId);

    int32_t Body = 0;
    int32_t BlockEnd = 0;
    int32_t GroupingKey = 0;
    int32_t ContextKey = -1;
    ZTKeyArr ColumnLineIds;
    ZTKeyArr FieldIds;
    // Filled by the learner only.
    ZTWString ColumnText;
    ZTWString RightBoundaryText;
};
