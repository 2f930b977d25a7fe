// A catalogue-variant type (table kvt): language, currency, fonts, locale and free fields of a
// kind of catalogue variant; held in the catalogue-type manager's cache.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kvtData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CatalogVariantType : public ZTUnknown, public SelectableObject {
public:
    static constexpr int32_t kClassId = 4502;

    CatalogVariantType(ZTUnknown *context, const kvtData &row) : m_context(context), m_key(row.kvtkeyi) { m_row = row; }
    CatalogVariantType(const CatalogVariantType &other)
        : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key.kvtkeyi) {
        m_row = other.m_row;
    }
    CatalogVariantType &operator=(const CatalogVariantType &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.kvtkeyi; }
    ZTObject *Clone() const override { return new CatalogVariantType(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, kClassId, m_context, id); }

    const kvtKeyObj &GetKey() const { return m_key; }
    void GetData(kvtData &row) const { row = m_row; }
    const kvtData &GetData() const { return m_row; }
    // The row the type selectors of the catalogue-type manager read.
    const ZTDataSet2 *SelectedRow() const override { return &m_row; }
    ZTWString GetTranslatedName(int32_t language) const;
    int32_t GetCtrs() const { return m_row.kvtctrs; }

private:
    ZTUnknown *m_context; // not owned
    kvtKeyObj m_key;
    kvtData m_row;
};
