// Rows of table svw: the last key handed out per table by the counter-table key manager.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstddef>
#include <cstdint>

// A full row: the key column svwtabc and the value svwmkyi. Column indexes follow the order in
// which the two members are declared.
class svwData : public ZTDataSet2 {
public:
    // Differs from the id of svwKeyObj, so GetClassId tells a row from its key object.
    static constexpr int32_t kClassId = 1005;

    svwData() = default;
    svwData(const svwData &other);
    svwData &operator=(const svwData &other);

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    // Narrows the return type, so a caller holding an svwData gets its copy without a cast.
    svwData *Clone() const override;
    const char *TableName() const override;
    int32_t ColumnCount() const override;
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override;
    // Gives an svwKeyObj with this row's svwtabc; the caller owns it.
    ZTDataSet2 *NewKeyObj() const override;

    ZTWString svwtabc;   // table name, key
    int32_t svwmkyi = 0; // last key handed out
};

// The key part of an svwData row as a data set of its own, with one column at index 0 and the same
// table name as the row.
class svwKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 1006;

    svwKeyObj() = default;
    svwKeyObj(const svwKeyObj &other);
    svwKeyObj &operator=(const svwKeyObj &other);

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    svwKeyObj *Clone() const override;
    const char *TableName() const override;
    int32_t ColumnCount() const override;
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override;

    ZTWString svwtabc;
};
