// One column of a generated table object: its flags, its column group, the fields of its cells
// and its attribute text.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class TabObjCInfo;
class TabObjFmtColumn;

class TCObjCol {
public:
    TCObjCol() = default;
    TCObjCol(const TCObjCol &other) { *this = other; }
    TCObjCol &operator=(const TCObjCol &other) {
        if (this != &other) {
            Flagged = other.Flagged;
            BlockEnd = other.BlockEnd;
            FromFormat = other.FromFormat;
            GroupingKey = other.GroupingKey;
            ContextKey = other.ContextKey;
            ZTDiscard(Fields.CopyFrom(other.Fields), "a copy has no result to give; one short of memory stays partial");
            ColumnText = other.ColumnText;
        }
        return *this;
    }

    // The column info's flags, keys and fields with the default column text.
    [[nodiscard]] int32_t SetDefault(const TabObjCInfo &info);
    // The format column's text with the group's flag and keys.
    void SetFromFormat(const TabObjFmtColumn &column, int32_t flagged, int32_t groupingKey, int32_t contextKey,
                       int32_t blockEnd);

    int32_t Flagged = 0;
    int32_t BlockEnd = 0;
    // 1 when the column text came from a format column.
    int32_t FromFormat = 0;
    int32_t GroupingKey = 0;
    int32_t ContextKey = -1;
    ZTKeyArr Fields;
    // Attribute text with the "%C" token.
    ZTWString ColumnText;
};
