// A catalogue variant in memory (table kav), held by the catalogue manager: its row, its free
// fields formatted by the catalogue type's definitions, and the printing-plant text that
// placeholders print.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class Catalog;
class CatalogVariantType;
class Element;
class proKeyObj;

// Selectable, so that the variant store can be searched by catalogue, variant type and scope.
class CatalogVariant : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4504;
    // The object store of catalogue variants.
    static constexpr int32_t kCacheId = 4635;

    CatalogVariant(ZTUnknown *context, const kavData &row) : m_context(context), m_key(row.kavkeyi) { m_row = row; }
    // The printing-plant text is built again by the copy.
    CatalogVariant(const CatalogVariant &other) : CatalogVariant(other.m_context, other.m_row) {}
    CatalogVariant &operator=(const CatalogVariant &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.kavkeyi; }
    ZTObject *Clone() const override { return new CatalogVariant(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    const kavKeyObj &GetKey() const { return m_key; }
    const kavData &GetData() const { return m_row; }
    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    void GetData(kavData &row) const { row = m_row; }
    // Another current row of the same variant (the key stays).
    void SetData(const kavData &row) { m_row = row; }
    katKeyObj GetCatalogKey() const { return katKeyObj(m_row.kavkatkeyi); }
    // Borrowed from the managers; null when absent.
    Catalog *GetCatalog() const;
    CatalogVariantType *GetVariantType() const;
    // kvtctrs of the variant type: the character set of the variant's language, in which its
    // 8-bit texts are stored; 0 without a type.
    int32_t GetVariantTypeCtrs() const;
    ZTWString GetTranslatedName(int32_t language) const;
    // Not deleted elements only.
    Element *GetElement(const proKeyObj &key) const;
    // Through catalogue and catalogue type; 0 when either is missing.
    int32_t GetUsedVariantFieldCount() const;
    // Free column kavvf<index+1>c formatted by the type's variant-field definition at the
    // index, or as stored without one; empty outside 0 to 9.
    ZTWString GetFreeFieldText(int32_t index) const;
    // Built once from the variant's printing plant while printing-plant planning is on.
    ZTWString GetPrintingPlantText();
    // The key of the variant's type (kavkvtkeyi).
    void GetVariantTypeKey(kvtKeyObj &out) const {
        out.Clear();
        out.kvtkeyi = m_row.kavkvtkeyi;
    }

private:
    ZTUnknown *m_context; // not owned
    kavKeyObj m_key;
    kavData m_row;
    ZTWString m_printingPlant;
};
