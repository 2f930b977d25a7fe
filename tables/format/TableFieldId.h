// Where a field stands in a table: its field id, its line id in the matrix and the column line
// id, as a cell of the logical table carries them.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TableFieldId : public ZTStruct {
public:
    TableFieldId();
    TableFieldId(int32_t fieldId, int32_t lineId, int32_t columnLineId);
    TableFieldId(const TableFieldId &other);
    ~TableFieldId() override;
    TableFieldId &operator=(const TableFieldId &other);

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // FieldIdScore against another triple.
    int32_t MatchScore(const TableFieldId &other) const;

    int32_t Assign(const TableFieldId &other);

    int32_t FieldId = 0;
    int32_t LineId = -1;
    int32_t ColumnLineId = -1;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t { kFieldId = 211, kLineId = 212, kColumnLineId = 213, kLastReserved = 216 };
};
