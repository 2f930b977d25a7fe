// The key of the root of an object tree in the tree control: one integer column. The trees
// give it the value kTreeRoot.
#pragma once

#include "base/core/value/ZTDataSet2.h"

#include <cstddef>
#include <cstdint>

class RootKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 2;
    static constexpr int32_t kTreeRoot = 101;

    explicit RootKeyObj(int32_t key = 0) : rootkeyi(key) {}
    RootKeyObj(const RootKeyObj &other) : ZTDataSet2(other), rootkeyi(other.rootkeyi) {}
    RootKeyObj &operator=(const RootKeyObj &other) {
        rootkeyi = other.rootkeyi;
        return *this;
    }

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    RootKeyObj *Clone() const override;
    int32_t HashValue() const override { return rootkeyi; }
    void Clear() override { rootkeyi = 0; }
    int32_t HashColumn() const override { return 0; }
    const char *TableName() const override { return ""; }
    int32_t ColumnCount() const override { return 1; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t) const override { return 0; }
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override;
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    int32_t rootkeyi;
};
