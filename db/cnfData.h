// Rows of table cnf, the database-held configuration: one value per configuration name,
// section and tag.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstddef>
#include <cstdint>

// The full row. Its four members are the columns 0 to 3 in the order declared below, and generic
// code reaches them through ColumnAddress.
class cnfData : public ZTDataSet2 {
public:
    // Differs from the id of cnfKeyObj, so GetClassId tells a full row from a key row although
    // both name the same table.
    static constexpr int32_t kClassId = 1001;

    cnfData() = default;
    cnfData(const cnfData &other);
    cnfData &operator=(const cnfData &other);

    // noexcept matters here: without it a new expression would not test for null before running
    // the constructor.
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    cnfData *Clone() const override;
    const char *TableName() const override;
    int32_t ColumnCount() const override;
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override;
    // Gives a cnfKeyObj holding copies of the three key columns, owned by the caller, or null when
    // memory runs out.
    ZTDataSet2 *NewKeyObj() const override;

    ZTWString cnfnamc; // configuration name, key
    ZTWString cnfsecc; // section, key
    ZTWString cnftagc; // tag, key
    ZTWString cnfvalc; // value
};

// The key on its own: the same table name and the first three columns, without the value.
class cnfKeyObj : public ZTDataSet2 {
public:
    static constexpr int32_t kClassId = 1002;

    cnfKeyObj() = default;
    cnfKeyObj(const cnfKeyObj &other);
    cnfKeyObj &operator=(const cnfKeyObj &other);

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    cnfKeyObj *Clone() const override;
    const char *TableName() const override;
    int32_t ColumnCount() const override;
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    ZTDataSet2 *NewInstance() const override;

    ZTWString cnfnamc;
    ZTWString cnfsecc;
    ZTWString cnftagc;
};
