// An attribute type (table fty) with the definitions of the five value fields of its attribute
// values (aflvf1c .. aflvf5c); held by the catalogue type manager.
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/ftyData.h"
#include "managers/objects/FieldDef.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class AttributeType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4524;
    static constexpr int32_t kValueFields = 5;

    // The five value fields start undefined.
    AttributeType(ZTUnknown *context, const ftyData &row);
    AttributeType(const AttributeType &) = delete;
    AttributeType &operator=(const AttributeType &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.ftykeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const ftyData &GetData() const { return m_row; }
    ftyKeyObj GetKey() const { return ftyKeyObj(m_row.ftykeyi); }
    // Rows of kind 4 for this type naming "aflvf<n>c" or "ftyvf<n>c", n 1 to 5; others are
    // ignored (0). The stored definition takes the type's scope.
    int32_t ResetFieldDefs();
    int32_t AddFieldDef(const fdfData &row);
    int32_t GetFieldDefCount() const { return m_fields.GetUsedCount(); }
    // Null outside the five fields.
    const FieldDef *GetFieldDef(int32_t index) const { return m_fields.GetDef(index); }
    // ftyfg1s .. ftyfg5s; 0 for another index.
    int16_t GetGroup(int32_t index) const;

private:
    ZTUnknown *m_context; // not owned
    ftyData m_row;
    FieldDefArr m_fields;
};
