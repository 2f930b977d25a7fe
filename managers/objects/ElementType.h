// An element type in memory (table ety) with the definitions of the ten free fields of its
// elements; held by the catalogue type manager.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/etyData.h"
#include "datamodel/ktyData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class FieldDef;
class ZTWString;
class fdfData;

class ElementType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4510;
    static constexpr int32_t kElementFields = 10;

    ElementType(ZTUnknown *context, const etyData &row);
    ElementType(const ElementType &) = delete;
    ElementType &operator=(const ElementType &) = delete;
    ~ElementType() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.etykeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override;

    const etyData &GetData() const { return m_row; }
    ktyKeyObj GetCatalogTypeKey() const { return ktyKeyObj(m_row.etyktykeyi); }
    // A definition of a field of this type's elements: every one is found by its name, those
    // of the free fields ("provf1dc" to "provf10dc") also by their index. 0 or 0x70019.
    int32_t AddFieldDef(const fdfData &row);
    // The element field's definition at the index 0 to 9, or null.
    const FieldDef *GetElementField(int32_t index) const;
    // The element fields in use: counted up to the last defined one.
    int32_t GetElementFieldCount() const;
    // The definition of a field of the element row by its name, searched from the last one
    // added: 1 with its row in out, else 0 with out cleared.
    int32_t FindFieldDef(const ZTWString &name, fdfData &out) const;

private:
    ZTUnknown *m_context; // not owned
    etyKeyObj m_key;
    etyData m_row;
    FieldDef *m_elementFields[kElementFields] = {}; // owned
    ZTObjArr m_definitions;                         // every named definition, owned
};
