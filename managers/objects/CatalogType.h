// A catalogue type (table kty) in memory, held by the catalogue-type manager: its row and the
// field definitions of the free columns of its family (catalogue, variant, document, page,
// variant-type and raster-page fields), built with defaults and replaced by the stored ones.
// So far the own data and the field definitions; the types it reaches through the manager
// come with their callers.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/ktyData.h"
#include "managers/objects/BusinessObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class FieldDef;
class fdfData;

class CatalogType : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4501;
    static constexpr int32_t kDocumentFieldCount = 10;
    static constexpr int32_t kPageFieldCount = 5;

    // The six fixed lists, in the order their defaults are built.
    enum FieldList {
        CatalogFields,
        VariantFields,
        DocumentFields,
        PageFields,
        VariantTypeFields,
        RasterPageFields,
        kLists
    };

    CatalogType(ZTUnknown *context, const ktyData &row);
    CatalogType(const CatalogType &) = delete;
    CatalogType &operator=(const CatalogType &) = delete;
    ~CatalogType() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.ktykeyi; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return BusinessObjectQuery(*this, kClassId, m_context, id); }

    ktyKeyObj GetKey() const { return ktyKeyObj(m_row.ktykeyi); }
    const ktyData &GetData() const { return m_row; }

    // The definition at the index of a list; null for an index outside the list.
    const FieldDef *GetCatalogField(int32_t index) const { return Field(CatalogFields, index); }
    const FieldDef *GetVariantField(int32_t index) const { return Field(VariantFields, index); }
    const FieldDef *GetVariantTypeField(int32_t index) const { return Field(VariantTypeFields, index); }
    const FieldDef *GetDocumentField(int32_t index) const { return Field(DocumentFields, index); }
    const FieldDef *GetPageField(int32_t index) const { return Field(PageFields, index); }
    int32_t GetDocumentFieldCount() const { return kDocumentFieldCount; }
    int32_t GetPageFieldCount() const { return kPageFieldCount; }
    // One more than the index of the last definition of a list whose type is not 0.
    int32_t GetUsedFieldCount(FieldList list) const;
    int32_t GetOtherFieldCount() const { return m_other.GetCount(); }

    // A stored definition of this type (fdfmtys 0): by its name's prefix into its fixed list
    // (an index outside the list is ignored), any other name appended to the other fields.
    // 0 or 0x70019.
    int32_t AddFieldDef(const fdfData &row);

private:
    const FieldDef *Field(FieldList list, int32_t index) const;
    int32_t Size(FieldList list) const;

    ZTUnknown *m_context; // not owned
    ktyData m_row;
    ZTObjArr m_lists[kLists]; // FieldDef, owned
    ZTObjArr m_other;         // FieldDef, owned
};
