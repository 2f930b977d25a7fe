// A popup menu of table mnu as the menu-information manager keeps it: the row, and the
// catalogue variant type it was loaded for. Its hash is the menu key.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/mnuData.h"
#include "managers/registry/ValueObject.h"

#include <cstddef>
#include <cstdint>

class MenuInfo : public ZTUnknown {
public:
    static constexpr int32_t kClassId = 4530;

    MenuInfo(ZTUnknown *context, const mnuData &row) : m_context(context) { m_row = row; }
    MenuInfo(const MenuInfo &other)
        : ZTUnknown(), m_context(other.m_context), m_variantTypeKey(other.m_variantTypeKey) {
        m_row = other.m_row;
    }
    MenuInfo &operator=(const MenuInfo &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    int32_t HashValue() const override { return m_row.mnukeys; }
    ZTObject *Clone() const override { return new MenuInfo(*this); }
    ZTUnknown *QueryInterface(int32_t id) override { return QueryValueInterface(*this, GetClassId(), m_context, id); }

    void SetVariantTypeKey(int32_t key) { m_variantTypeKey = key; }
    int32_t GetVariantTypeKey() const { return m_variantTypeKey; }
    int16_t GetKey() const { return m_row.mnukeys; }
    int16_t GetType() const { return m_row.mnutyps; }
    void GetName(ZTWString &name) const { name = m_row.mnubezc; }
    const mnuData &GetRow() const { return m_row; }

private:
    ZTUnknown *m_context; // not owned
    mnuData m_row;
    int32_t m_variantTypeKey = 0;
};
