// A plain tree node (table "MZ"): its number, the key, and a name of up to 200 characters.
// The creator chooses the class id, so that loaders can tell kinds of nodes apart by it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstdint>

class ZTNodeDataSet : public ZTDataSet2 {
public:
    static constexpr int32_t kDefaultClassId = 2;
    static constexpr int32_t kNameLength = 200;

    explicit ZTNodeDataSet(int32_t key = 0, const ZTWString &name = ZTWString(), int32_t classId = kDefaultClassId)
        : nNodekey(key), aName(name), m_classId(classId) {}
    ZTNodeDataSet(const ZTNodeDataSet &other)
        : ZTDataSet2(other), nNodekey(other.nNodekey), aName(other.aName), m_classId(other.m_classId) {}
    ZTNodeDataSet &operator=(const ZTNodeDataSet &other) {
        nNodekey = other.nNodekey;
        aName = other.aName;
        m_classId = other.m_classId;
        return *this;
    }

    int32_t GetClassId() const override { return m_classId; }
    ZTNodeDataSet *Clone() const override;
    int32_t HashColumn() const override { return 0; }
    const char *TableName() const override { return "MZ"; }
    int32_t ColumnCount() const override { return 2; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override { return i == 1 ? kNameLength : 0; }
    void *ColumnAddress(int32_t i) const override;
    // Number 0, empty name, same class id.
    ZTDataSet2 *NewInstance() const override;
    // A ZTNodeKeyObj with the number.
    ZTDataSet2 *NewKeyObj() const override;

    int32_t nNodekey;
    ZTWString aName;

private:
    int32_t m_classId;
};
