// The key of a plain tree node (table "MZ"): the node number.
#pragma once

#include "base/core/value/ZTDataSet2.h"

#include <cstdint>

class ZTNodeKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 2;

    explicit ZTNodeKeyObj(int32_t key = 0) : nNodekey(key) {}
    ZTNodeKeyObj(const ZTNodeKeyObj &other) : ZTDataSet2(other), nNodekey(other.nNodekey) {}
    ZTNodeKeyObj &operator=(const ZTNodeKeyObj &other) {
        nNodekey = other.nNodekey;
        return *this;
    }

    int32_t GetClassId() const override { return kClassId; }
    ZTNodeKeyObj *Clone() const override;
    void Clear() override { nNodekey = 0; }
    int32_t HashColumn() const override { return 0; }
    const char *TableName() const override { return "MZ"; }
    int32_t ColumnCount() const override { return 1; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override;
    ZTDataSet2 *NewKeyObj() const override { return Clone(); }

    int32_t nNodekey;
};
