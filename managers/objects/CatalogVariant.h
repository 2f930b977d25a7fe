// A catalogue variant in memory (table kav): its key and row, held by the catalogue manager.
#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/objects/BusinessObject.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class CatalogVariant : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4504;

    CatalogVariant(ZTUnknown *context, const kavData &row) : m_context(context), m_key(row.kavkeyi) { m_row = row; }

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_key.kavkeyi; }
    ZTObject *Clone() const override { return new CatalogVariant(m_context, m_row); }
    ZTUnknown *QueryInterface(int32_t id) override { return BusinessObjectQuery(*this, kClassId, m_context, id); }

    const kavKeyObj &GetKey() const { return m_key; }
    const kavData &GetData() const { return m_row; }
    // The key of the variant's type (kavkvtkeyi).
    void GetVariantTypeKey(kvtKeyObj &out) const {
        out.Clear();
        out.kvtkeyi = m_row.kavkvtkeyi;
    }

private:
    ZTUnknown *m_context; // not owned
    kavKeyObj m_key;
    kavData m_row;
};
