// A catalogue (a kat row) in memory, held by the catalogue manager: its row, its pagination
// variants, and its variants and type through the managers.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/BusinessObject.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CatalogType;
class CatalogVariant;
class ZTKeyArr;
class ZTObjArr;
class cltKeyObj;
class vgbKeyObj;

// Selectable, so that the catalogue store can be searched by catalogue type, campaign and cluster.
class Catalog : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4503;
    // The object store of catalogues.
    static constexpr int32_t kCacheId = 4634;

    Catalog(ZTUnknown *context, const katData &row);
    Catalog(const Catalog &other);
    Catalog &operator=(const Catalog &) = delete;
    ~Catalog() override;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.katkeyi; }
    ZTObject *Clone() const override { return new Catalog(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    const katKeyObj &GetKey() const { return m_key; }
    const katData &GetData() const { return m_data; }
    const ZTDataSet2 *SelectedRow() const override { return &m_data; }
    void GetData(katData &row) const { row = m_data; }
    // Another current row of the same catalogue (the key stays).
    void SetData(const katData &row) { m_data = row; }
    cltKeyObj GetClusterKey() const;
    kavKeyObj GetVariantKey() const { return kavKeyObj(m_data.katkavkeyi); }
    vgbKeyObj GetDocTemplateKey() const;
    int32_t GetFlags() const { return m_data.katflgi; }

    // The catalogue type, held by the catalogue-type manager; null when absent.
    CatalogType *GetCatalogType() const;
    // The keys (kavKeyObj) of the catalogue's variants the catalogue manager holds.
    [[nodiscard]] int32_t GetVariantKeys(ZTObjArr &out) const;
    // 0 on an error.
    int32_t GetVariantCount() const;
    // (kavkeyi, name) of its variants from the catalogue manager, with the manager's code; the
    // names in a language with GetVariantNames.
    [[nodiscard]] int32_t GetVariantList(LBArray2 &out) const;
    [[nodiscard]] int32_t GetVariantNames(int32_t language, LBArray2 &out) const;
    // One of its variants from the catalogue manager; null when absent.
    CatalogVariant *GetVariant(const kavKeyObj &key) const;
    // The used count of the catalogue type's catalogue free fields; 0 without catalogue type.
    int32_t GetUsedCatalogFieldCount() const;
    // Free column katpf<index+1>c formatted by the type's definition at the index, or as stored
    // without one; empty outside 0 to 9.
    ZTWString GetFreeFieldText(int32_t index) const;
    // Only in the Dunka edition: value 1 of the edition key list in katimpc, else 0.
    int32_t GetEditionValue() const;

    // Pagination variants, filled by the catalogue loader.
    [[nodiscard]] int32_t AddPaginationVariant(int32_t key, const ZTWString &name);
    [[nodiscard]] int32_t GetPaginationVariantKeys(ZTKeyArr &out) const;
    // A copy of the list ordered by name without regard to case.
    [[nodiscard]] int32_t GetPaginationVariants(LBArray2 &out) const;

private:
    ZTUnknown *m_context; // not owned
    katKeyObj m_key;
    katData m_data;
    LBArray2 m_paginations;
};
