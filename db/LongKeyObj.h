// A one-column key that is no table's key: a 32-bit value under a class id the user chooses
// (9041 unless told), for stores keyed by plain numbers (log entries, module state, trees).
#pragma once

#include "base/core/value/ZTDataSet2.h"

#include <cstddef>
#include <cstdint>

class LongKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kDefaultClassId = 9041;

    explicit LongKeyObj(int32_t value = 0) : keyi(value) {}
    LongKeyObj(int32_t value, int32_t classId) : keyi(value), m_classId(classId) {}
    LongKeyObj(const LongKeyObj &other) : ZTDataSet2(other), keyi(other.keyi), m_classId(other.m_classId) {}
    LongKeyObj &operator=(const LongKeyObj &other) {
        keyi = other.keyi;
        m_classId = other.m_classId;
        return *this;
    }

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return m_classId; }
    LongKeyObj *Clone() const override;
    int32_t HashValue() const override { return keyi; }
    void Clear() override { keyi = 0; }
    int32_t HashColumn() const override { return 0; }
    const char *TableName() const override { return ""; }
    int32_t ColumnCount() const override { return 1; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t) const override { return 0; }
    void *ColumnAddress(int32_t i) const override;
    // Value 0 under the same class id.
    ZTDataSet2 *NewInstance() const override;
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    int32_t keyi;

private:
    int32_t m_classId = kDefaultClassId;
};
