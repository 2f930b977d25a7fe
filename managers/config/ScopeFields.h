// The columns of a row whose value a variant scope shares: a scope code and the sorted column
// indexes (of the row class) that it applies to. The managers of article and element types
// build one per scope and hand lists of them, mixed with other objects, to the SQL classes.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"

#include <cstddef>
#include <cstdint>

class ScopeFields : public ZTObject {
public:
    static constexpr int32_t kClassId = 4558;

    explicit ScopeFields(int32_t scope = 0);
    ScopeFields(const ScopeFields &other);
    ScopeFields &operator=(const ScopeFields &) = delete;
    ~ScopeFields() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kClassId; }
    bool IsEqual(const ZTObject &other) const override { return Compare(other) == 0; }
    int32_t Compare(const ZTObject &other) const override;
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_scope; }

    // Copies scope and columns (sorted); 0 or 0x70019.
    int32_t Assign(const ScopeFields &other);
    // Same scope and the same set of columns.
    bool Equals(const ScopeFields &other) const;
    // Adds the column unless present; 0 or 0x70019.
    int32_t AddColumn(int32_t column);
    bool HasColumn(int32_t column) const { return m_columns.Find(column) >= 0; }

    int32_t GetScope() const { return m_scope; }
    void SetScope(int32_t scope) { m_scope = scope; }
    const ZTKeyArr &GetColumns() const { return m_columns; }

private:
    int32_t m_scope;
    ZTKeyArr m_columns; // sorted
};
